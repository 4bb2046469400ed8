#pragma once
// One side's row of squad views in a card fight: up to five equal slots across the screen, living
// squads slid into them one after another, the army's entrance, and the side's combo icons.
// Main loop only.
#include <map>
#include <vector>

#include "cards/TeamAbillityIcon.h"
#include "battle/scene/SquadViews.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"

namespace Kestrune {

class ArmyBoard : public engine::Behaviour {
public:
    static constexpr int kMaxSlots = 5;

    // Set in the scene.
    engine::Ref<engine::Transform> abilitySpawnPlace;  // parent of the combo icons
    engine::Ref<engine::Transform> startSpawnPoint;    // parent of new squad views
    engine::Template abilityIcon;                      // carries a TeamAbillityIcon
    engine::Template squadView;                        // carries a OneCardSquad
    engine::Ref<engine::Canvas> canvas;

    SquadViews _battleSquads;
    std::map<int, engine::Vector3> squadPositions;  // slot 1..n to a world position
    std::vector<engine::Ref<GUI::TeamAbillityIcon>> abilities;

    void PrepareCards(const std::vector<IBattleSquad*>& battleSquads, int amountCards);
    int AliveCounting() const;  // every view on the board
    void CalculatePositions(int amountCards);
    void SortAliveCards();
    void IntroduceArmy();
    void ShowAbilityIcon(const std::vector<int>* abilitiesList);
    // A new inactive view from the squad template under startSpawnPoint; null without a template.
    engine::GameObject* AddSquadOnBattleField();
    void UpdatePositions(int amountCards);

    // The icon of the combo with that id, or null.
    GUI::TeamAbillityIcon* FindAbility(int comboId) const;
};

}  // namespace Kestrune
