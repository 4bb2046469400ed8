#pragma once
// The level-up popup (template "PopupWithSkills"), also shown for a new VIP level. When it is
// shown its counters bind to the player's "ENDURANCE" and "FATIGUE", the level is written, and its
// OK button asks the offer tuner for an offer fitting the level (an answer opens "PopupOfferInfo").
// The opener adds the close button's action and picks the icon. CloseButton and okButton are the
// same button in the built-in template.
#include <memory>
#include <vector>

#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "core/popups/StatCounterWithDelegate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "records/ResourceRecords.h"

class PopupWithSkills : public Popup {
public:
    engine::Ref<engine::Button> CloseButton;  // the template binds nothing: the opener adds the close
    engine::Ref<StatCounterWithDelegate> Endurance;  // energy
    engine::Ref<StatCounterWithDelegate> Fatigue;    // mana
    engine::Ref<engine::GameObject> LevelIcon;  // on in the template
    std::vector<std::shared_ptr<Kestrune::ResourceRuntime>> LevelupRewards;  // the rewards shown
    engine::Ref<engine::Text> LvlText;
    int Mana = 0;  // the mana shown when the popup opened
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::GameObject> Reset;  // off in the template
    engine::Template RewardIcon;  // a template with a UI_ResourceIcon (and a RewardIconUI for ShowReset)
    engine::Ref<engine::GameObject> Rewards;  // the rewards block, off in the template
    engine::Ref<engine::Transform> RewardTransform;
    engine::Ref<engine::Button> SaveButton;  // bound to SaveButtonClick by the template
    int Stamina = 0;  // the energy shown when the popup opened
    engine::Ref<engine::GameObject> Stats;
    engine::Ref<BaseScene> ThisScene;
    engine::Ref<StatCounterWithDelegate> UpgradePoints;
    engine::Ref<engine::GameObject> VipIcon;  // off in the template

    void OnEnable() override;  // the "shown" set-up above

    // Shows the rewards block with one icon per reward (at 1.4 times the template's scale),
    // replacing LevelupRewards.
    void ShowRewards(const std::vector<Kestrune::ResourceStringData>& levelupRewards);
    void ShowRewards(const std::vector<Kestrune::ResourceData>& levelupRewards);
    // Shows the reset block with the player's "Reset params" as a reward icon.
    void ShowReset();
    void SaveButtonClick();

private:
    void ShowRewardsBlock();
    void AddReward(std::shared_ptr<Kestrune::ResourceRuntime> resource);
    static void AskLevelOffer();  // by the player's level when the OK button is clicked
};

namespace Kestrune {
void RegisterPopupWithSkillsTemplate();
}  // namespace Kestrune
