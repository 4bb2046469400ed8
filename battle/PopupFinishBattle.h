#pragma once
// The finish popup ("PopupFinishBattle"), opened by the playback at the end of a fight: victory
// or defeat with the rewards, a loss booster asked from the offer tuner, and the ways out: leave
// the battle, replay the same log, or go to the barracks. Main loop only.
#include <memory>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/ResourceRecords.h"

namespace Kestrune::Shop {
class RuntimeOfferLot;
}  // namespace Kestrune::Shop

class PopupFinishBattle : public Popup {
public:
    engine::Ref<engine::Text> Header;
    engine::Ref<engine::Transform> Content;  // the reward icons go here
    engine::Template rewardIconPrefab;       // carries a UI_ResourceIcon
    engine::Ref<engine::Image> Shard;
    engine::SpritePtr WinnerShard;
    engine::MaterialPtr WinnerShardMaterial;
    engine::MaterialPtr LooserShardMaterial;  // template setting without effect
    engine::Ref<engine::GameObject> PS_WinSalute;
    engine::Ref<engine::GameObject> DefeatedPanel;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Button> boosterButton;
    engine::Ref<engine::Button> armyButton;  // may be absent

    // A null list shows no icons, as an empty one does.
    void PopulateWithInfo(const std::vector<Kestrune::ResourceData>* rewards, bool isWinner);
    void FeelDefeat();
    void ChekBooster();
    void ShowBoosterPopup(std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> booster);

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* Build();

private:
    engine::ListenerHandle boughtListener_{};
    bool listening_ = false;
};

namespace Kestrune {
// Registers "_Popups/PopupFinishBattle".
void RegisterPopupFinishBattleTemplate();
}  // namespace Kestrune
