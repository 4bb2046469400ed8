#pragma once
// A squad's ability in the client-side battle simulation: a list of effects, each a behaviour
// applied to the squads its target selector picks. Nothing on the shipped road builds one; the
// planner casts whatever ability a squad carries. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "records/CardRecords.h"

class IBattleSquad;

namespace Battle {
class EffectType;
class TargetType;
}  // namespace Battle

class AbilityEffectRuntime {
public:
    // Copies the value and the two flags; the behaviour and the selector stay unset.
    explicit AbilityEffectRuntime(const Kestrune::AbilityEffect& effect);

    int Value() const { return _value; }
    bool IsPermanent() const { return _isPermanent; }
    bool IsAbsolute() const { return _isAbsolute; }
    Battle::EffectType* Effect() const;
    const std::shared_ptr<Battle::TargetType>& Target() const { return _targetType; }

    void SetEffect(Battle::EffectType* effect);
    void SetTarget(std::shared_ptr<Battle::TargetType> target) { _targetType = std::move(target); }

    // The targets the selector gives for that acting squad; empty without a selector or a list.
    std::vector<IBattleSquad*> CreateTargetList(IBattleSquad* squad, const std::vector<IBattleSquad*>& playerSquads,
                                                const std::vector<IBattleSquad*>& opponentSquads) const;

private:
    engine::Ref<engine::Behaviour> _effectType;
    std::shared_ptr<Battle::TargetType> _targetType;
    int _value = 0;
    bool _isPermanent = false;
    bool _isAbsolute = false;
};

class AbilityRuntime {
public:
    // Copies id, texts and chance; the flags and the effect list stay empty.
    explicit AbilityRuntime(const Kestrune::Ability& ability);
    virtual ~AbilityRuntime() = default;

    int _id = 0;
    Kestrune::LocalizedText _name, _description;
    int _chance = 0;
    bool _isOnce = false;
    bool _isRefreshOnRevive = false;
    std::vector<std::shared_ptr<AbilityEffectRuntime>> _effects;

    // For each effect in order: its targets, its visual on them, then the effect itself. An entry
    // without a behaviour, or whose selector gives no list, has no effect.
    void MakeAbility(IBattleSquad* caster, const std::vector<IBattleSquad*>& playerSquads,
                     const std::vector<IBattleSquad*>& opponentSquads);
};

class TeamAbilityRuntime : public AbilityRuntime {
public:
    enum class Condition : int { DEAD = 0, HEALTH80 = 1 };

    explicit TeamAbilityRuntime(const Kestrune::Ability& ability) : AbilityRuntime(ability) {}

    Condition _condition = Condition::DEAD;
    std::vector<int> _cardTypesInTeam;
};
