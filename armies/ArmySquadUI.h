#pragma once
// The read-only panel of one squad: its attack and health sums, one member icon per member place
// and its combo icons. Filled once after it is made; it follows the squad's wasUpdated until it is
// destroyed. Main loop only.
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "model/armies/SquadRuntime.h"
#include "model/player/Stat.h"
#include "widgets/ChangePosition.h"
#include "widgets/NumberFormat.h"

namespace Kestrune {

class ArmySquadUI : public engine::Behaviour {
public:
    NumberFormat _format{" "};
    engine::Ref<engine::GameObject> AbilitiesPanel;
    engine::Template AbilityIconPrefab;
    std::shared_ptr<Stat> attackStat;
    std::shared_ptr<Stat> healthStat;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::GameObject> ChangeButton;
    std::vector<engine::Ref<engine::GameObject>> slots;
    std::shared_ptr<SquadRuntime> squad;
    ChangePosition SquadChangePosition;  // (from squad number, to squad number); nothing acts on it
    engine::Template squadMemberPrefab;

    // The flag has no effect.
    void PopulateWithSquadInfo(std::shared_ptr<SquadRuntime> squad, bool needOpenMemberInfo);
    // The first member of the combo's first card type with the combo; nothing when no member has
    // that type (battle-form squads take their combos by id from the server).
    void OpenAbillityInfo(std::shared_ptr<TeamAbility> teamAbility);
    void ClearSlots();
    void OnDestroy() override;

    // The template "Armies/ArmySquadUI": five member places, the two sums and the combo panel.
    static ArmySquadUI* Build(engine::GameObject* parent, const std::string& name);

private:
    void WriteTexts();
    engine::ListenerHandle updated_{};
    std::shared_ptr<SquadRuntime> followed_;
};

}  // namespace Kestrune
