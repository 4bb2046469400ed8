#pragma once
// The level-up popup (template "PopupWithSkills"), also shown for a new VIP level. This is its
// least form: the parts its openers write. The opener adds the close button's action and picks
// the icon; the rewards block and the counters' bindings are not part of the client yet, so
// ShowRewards says in the log how many rewards it would show.
#include <vector>

#include "core/Popup.h"
#include "core/StatCounterWithDelegate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "records/ResourceRecords.h"

class PopupWithSkills : public Popup {
public:
    engine::Ref<engine::Button> CloseButton;  // the template binds nothing: the opener adds the close
    engine::Ref<StatCounterWithDelegate> Endurance;
    engine::Ref<StatCounterWithDelegate> Fatigue;
    engine::Ref<engine::GameObject> LevelIcon;  // on in the template
    engine::Ref<engine::GameObject> Rewards;    // the rewards block, off in the template
    engine::Ref<engine::GameObject> VipIcon;    // off in the template

    // Shows the rewards block with these rewards.
    void ShowRewards(const std::vector<Kestrune::ResourceStringData>& levelupRewards);
    void ShowRewards(const std::vector<Kestrune::ResourceData>& levelupRewards);

private:
    void ShowRewardsBlock(size_t count);
};

namespace Kestrune {
void RegisterPopupWithSkillsTemplate();
}  // namespace Kestrune
