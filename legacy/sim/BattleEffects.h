#pragma once
// The simulation's effect behaviours and target selectors. A behaviour is a scene component with a
// visual template; each of the twelve is named after the keyword it applies. A selector picks the
// squads an effect lands on from the two armies, never changing them. Main loop only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"
#include "model/player/Modifier.h"
#include "records/CardRecords.h"

class IBattleSquad;
class AbilityEffectRuntime;

namespace Battle {

using SquadList = std::vector<IBattleSquad*>;

class EffectType : public engine::Behaviour {
public:
    engine::Template visual;  // created on each target's body; set in the scene

    // The behaviour's own value, set in the scene; nothing reads it.
    int Value() const { return value_; }
    void SetValue(int v) { value_ = v; }

    virtual void MakeEffect(IBattleSquad* caster, const AbilityEffectRuntime& effect, const SquadList& targetsList) = 0;

    // Absolute: the effect's value; else modifiedValue x value / 100, truncated toward zero. The
    // sign follows isPositive; a permanent effect gives a permanent modifier, any other one turn.
    static Kestrune::Modifier ModifierCalculator(int modifiedValue, const AbilityEffectRuntime& effect, bool isPositive);
    // Every target gets the visual at once, under its body object.
    void CastSpellGraphic(const SquadList& targetsList);

private:
    int value_ = 0;
};

#define KESTRUNE_BEHAVIOUR(NAME)                                                                          \
    class NAME final : public EffectType {                                                                \
    public:                                                                                               \
        void MakeEffect(IBattleSquad* caster, const AbilityEffectRuntime& effect, const SquadList& targetsList) override; \
    };
KESTRUNE_BEHAVIOUR(INCREASE_ATTACK)
KESTRUNE_BEHAVIOUR(DECREASE_ATTACK)
KESTRUNE_BEHAVIOUR(INCREASE_HEALTH)
KESTRUNE_BEHAVIOUR(DECREASE_HEALTH)
KESTRUNE_BEHAVIOUR(INCREASE_CHANCE)
KESTRUNE_BEHAVIOUR(DECREASE_CHANCE)
KESTRUNE_BEHAVIOUR(HEAL)
KESTRUNE_BEHAVIOUR(REDUCE_DAMAGE)
KESTRUNE_BEHAVIOUR(EVADE)
KESTRUNE_BEHAVIOUR(STUN)
KESTRUNE_BEHAVIOUR(INCREASE_HEAL_RATE)
KESTRUNE_BEHAVIOUR(INSTANT_KILL)
#undef KESTRUNE_BEHAVIOUR

// Adds the behaviour named after keyword to the object; null for a keyword that has none.
EffectType* AddBehaviour(engine::GameObject* object, Kestrune::EffectKeyword keyword);

class TargetType {
public:
    virtual ~TargetType() = default;
    SquadList targetsList;  // the candidates the last call built
    // No list (nullopt) where the selector has nothing to give.
    virtual std::optional<SquadList> GetTargets(IBattleSquad* activeSquad, const SquadList& playerSquads,
                                                const SquadList& opponentSquads) = 0;
};

enum class TargetKind : int {
    NONE, CURRENT_FOE, OWN_SQUAD, OWN_LEADER, ENEMY_LEADER, OWN_ARMY, ENEMY_ARMY, OWN_ATTACKER,
    ENEMY_ATTACKER, ENEMY_WEAK, OWN_MOST_WOUNDED, OWN_RANDOM, ENEMY_RANDOM,
};
std::shared_ptr<TargetType> MakeTarget(TargetKind kind);

// Shared terms of the behaviours and selectors.
bool IsLive(const IBattleSquad* squad);
bool IsReflected(const IBattleSquad* squad);
// The squad's side list: own = the caster's army, enemy = the other.
const SquadList& OwnArmy(const IBattleSquad* squad, const SquadList& playerSquads, const SquadList& opponentSquads);
const SquadList& EnemyArmy(const IBattleSquad* squad, const SquadList& playerSquads, const SquadList& opponentSquads);

// Keyword marker classes.
class REVIVAL {};
class DAMAGE {};
class DEATH {};
class FROZEN {};
class CHILLED {};
class SILENCED {};
class MIRROR {};
class MAGIC_TRAP {};
class LEVEL_UP {};
class PROVOKE {};
class DIVIDE {};
class BAN_HEAL {};
class DAMAGE_OVER_TIME {};
class PURITY {};
class SADNESS {};
class DEEP_PURITY {};
class DEEP_SADNESS {};
class DIZZY {};
class UPDATE_ARMIES_PARAM {};

}  // namespace Battle
