#pragma once
// Plays a battle log back on the battle scene: turn by turn, each turn's squad states applied as
// it begins, each action animated on the squad views with waits scaled by the play speed, combo
// icons pulsing, a turn banner; at the end (or on skip) every squad comes to its final state and
// the finish popup opens. One main task on the frame loop plus tween sequences that overlap its
// waits. A log squad without its runtime squad or view is left out of the step that needs it.
// Main loop only.
#include <memory>
#include <utility>
#include <vector>

#include "battle/scene/ArmyBoard.h"
#include "battle/scene/SquadViews.h"
#include "cards/IBattleSquad.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "model/armies/SquadRuntime.h"
#include "records/BattleRecords.h"

class BaseScene;

namespace Kestrune {

class BattleDataPlayer : public engine::Behaviour {
public:
    static constexpr const char* kEffectsFolder = "Effects/BattleEffects/2d/";

    // Set in the scene.
    engine::Color attackColor{1, 0.35f, 0.2f, 1}, buffColor{0.3f, 1, 0.4f, 1}, deBuffColor{0.7f, 0.3f, 1, 1},
        defaultColor{1, 1, 1, 1};
    engine::Ref<BaseScene> sceneManager;  // carried, not read
    engine::Ref<engine::Transform> turnWindowPlace;
    engine::Ref<ArmyBoard> playerArmyBoard, opponentArmyBoard;

    // The play-speed factor every wait and animation length is multiplied by when it is built.
    float animationSpeed = 1.75f;

    void StartBattle(std::shared_ptr<BattleData> battleData, std::vector<std::shared_ptr<SquadRuntime>> squads,
                     const std::vector<IBattleSquad*>& playerSquads, const std::vector<IBattleSquad*>& opponentSquads);
    // false from the skip button (stops the turns and brings the squads to their end), true from
    // the end of the main task; both open the finish popup.
    void SkipBattle(bool isLastTurn);
    // When the fight cannot be shown: the finish popup for that log at once.
    void SkipBattle(std::shared_ptr<BattleData> bdata);

    void SquadUnderAttack(const BDataSquadState* squadState, const BDataTarget& targetData);
    void SpellCast(const BDataAction& action);

    // Effect template under kEffectsFolder (empty when effects are off or none is there) and colour.
    std::pair<engine::Template, engine::Color> GetAdditionalEffect(EffectKeyword effect) const;
    IBattleSquad* GetSquad(const BDataSquad& data) const;
    void UpdateSquadParameters(const BDataSquad& squad);

    const std::shared_ptr<BattleData>& battleData() const { return _battleData; }
    bool Running() const { return bool(mainTask_); }

private:
    engine::Task MainBattle(std::shared_ptr<BattleData> battleData);
    engine::Task EndBattle();
    engine::Task ShowRoundWindow(int turnNumber);
    void DoAction(const BDataAction& action);
    void SquadUnderEffect(const BDataSquadState* squad);
    void UseAbility(const BDataAction& action);
    static int AliveCounting(const std::vector<BDataSquadState>& state);
    void UpdatePositions(const BdataTurn& turn);
    void OpenFinishPopup();
    // EndBattleAnimation on every view: the player's with the result, the opponent's with its opposite.
    void TellTheResult();
    std::shared_ptr<SquadRuntime> FindSquad(const BDataSquad& data) const;
    void Spawn(const engine::Template& effect, engine::Transform* at) const;

    std::shared_ptr<BattleData> _battleData;
    std::vector<std::shared_ptr<SquadRuntime>> _squads;
    SquadViews _playerSquads, _opponentSquads;
    engine::CoroutineHandle mainTask_;
};

}  // namespace Kestrune
