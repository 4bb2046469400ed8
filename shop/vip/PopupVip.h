#pragma once
// The VIP levels (template "PopupVip"): one row per level above 0, in the server's order, with
// its title, the player's points against the level's, its rewards and its perks. It fills itself
// when it starts. Main loop only.
#include "core/popups/Popup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "records/ShopRecords.h"
#include "widgets/IndicatingBar.h"

class VipLevelUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> collectedText;
    engine::Template rewardIcon;  // a RewardIconUI
    engine::Ref<engine::GameObject> rewardsContent;
    engine::Ref<IndicatingBar> progress;
    engine::Ref<engine::Text> armiesText;
    engine::Ref<engine::Text> arenaBerserkText;
    engine::Ref<engine::Text> scoutText;
    engine::Ref<engine::Text> chestsText;
    engine::Ref<engine::Text> bonusDustText;
    engine::Ref<engine::Text> bonusEnergyText;
    engine::Ref<engine::Text> bonusManaText;

    void PopulateWithInfo(const Kestrune::VipLevelStatic& data);
};

class PopupVip : public Popup {
public:
    engine::Ref<engine::Text> description;  // not used
    engine::Template row;                   // a VipLevelUI
    engine::Ref<engine::GameObject> content;

    void Start() override;
};

namespace Kestrune {
void RegisterPopupVip();
}  // namespace Kestrune
