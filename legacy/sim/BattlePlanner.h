#pragma once
// The client-side battle simulation: up to five turns in which the squads on two boards attack or
// cast their ability, damage lands on the squads' stats and dead squads are marked. The shipped
// fights are computed by the server; nothing on the shipped road starts a planner. The outcome is
// the squads' state: no result record. Main loop only.
#include <functional>
#include <vector>

#include "battle/scene/ArmyBoard.h"
#include "battle/scene/SquadViews.h"
#include "cards/IBattleSquad.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace Battle {

class BattlePlanner : public engine::Behaviour {
public:
    static constexpr int TURNS_LIMIT = 5;

    engine::Ref<Kestrune::ArmyBoard> playerArmyBoard, opponentArmyBoard;  // set in the scene

    Kestrune::SquadViews _playerSquads, _opponentSquads;
    engine::CoroutineHandle _mainTask;
    engine::Sequence _mainSequence;
    float SpeedModifier = 1;
    engine::Ref<engine::Behaviour> _playerDefender, _opponentDefender;
    std::function<bool()> func;

    // Keeps both lists, follows every squad's death to pick its side's next defender, and starts
    // the main battle.
    void InitialisePlanning(const std::vector<IBattleSquad*>& playerSquads, const std::vector<IBattleSquad*>& opponentSquads);

    engine::Task MainBattle();
    engine::Task Turn();
    engine::Task DoAction(IBattleSquad* squad);
    engine::Task UpdateCardPositions();
    void DealDamage(IBattleSquad* attacker, IBattleSquad* defender);

    // The live squad at that index, or null.
    IBattleSquad* GetAttacker(const Kestrune::SquadViews& army, int carriage) const;
    IBattleSquad* GetDefender(const Kestrune::SquadViews& army) const;
    void SpecifyDefenders();
    int AliveCounting(const Kestrune::SquadViews& squads) const;
    int GetMaximumPosition() const;

    IBattleSquad* PlayerDefender() const { return dynamic_cast<IBattleSquad*>(_playerDefender.Get()); }
    IBattleSquad* OpponentDefender() const { return dynamic_cast<IBattleSquad*>(_opponentDefender.Get()); }

    int TurnNumber() const { return turnNumber_; }

private:
    bool BothSidesStanding() const;
    int turnNumber_ = 0;
};

// The effect lookup of the prototype: logs a death, loads the attack buff's template; uses neither.
class BattleEffectFactory {
public:
    static void GetAdditionalEffect(Kestrune::EffectKeyword effect);
};

}  // namespace Battle
