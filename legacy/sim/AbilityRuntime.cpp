/*
 * Carries out an ability by asking each entry's selector for targets and handing them to that
 * entry's behaviour. Both parts are attached after construction through SetEffect and SetTarget,
 * and MakeAbility passes over an entry that lacks either.
 */
#include "legacy/sim/AbilityRuntime.h"

#include "cards/IBattleSquad.h"
#include "legacy/sim/BattleEffects.h"

AbilityEffectRuntime::AbilityEffectRuntime(const Kestrune::AbilityEffect& effect)
    : _value(effect.Value), _isPermanent(effect._isPermanent), _isAbsolute(effect._isAbsolute) {}

// The reference is held as a plain Behaviour, so the cast brings back the effect interface and
// gives null when none is set.
Battle::EffectType* AbilityEffectRuntime::Effect() const { return dynamic_cast<Battle::EffectType*>(_effectType.Get()); }

void AbilityEffectRuntime::SetEffect(Battle::EffectType* effect) { _effectType = effect; }

std::vector<IBattleSquad*> AbilityEffectRuntime::CreateTargetList(IBattleSquad* squad,
                                                                  const std::vector<IBattleSquad*>& playerSquads,
                                                                  const std::vector<IBattleSquad*>& opponentSquads) const {
    if (!_targetType) return {};
    auto targets = _targetType->GetTargets(squad, playerSquads, opponentSquads);
    return targets ? *targets : std::vector<IBattleSquad*>{};
}

AbilityRuntime::AbilityRuntime(const Kestrune::Ability& ability)
    : _id(ability.Id), _name(ability.Name), _description(ability.Description), _chance(ability.Chance) {}

void AbilityRuntime::MakeAbility(IBattleSquad* caster, const std::vector<IBattleSquad*>& playerSquads,
                                 const std::vector<IBattleSquad*>& opponentSquads) {
    const auto effects = _effects;  // a behaviour may not change the list it is walked from
    for (const auto& entry : effects) {
        if (!entry || !entry->Target()) continue;
        Battle::EffectType* behaviour = entry->Effect();
        if (!behaviour) continue;
        // Targets are picked inside the loop, so each selector runs after the earlier entries have
        // taken effect. An empty list still reaches the behaviour; only a missing one skips the
        // entry.
        auto targets = entry->Target()->GetTargets(caster, playerSquads, opponentSquads);
        if (!targets) continue;
        behaviour->CastSpellGraphic(*targets);
        behaviour->MakeEffect(caster, *entry, *targets);
    }
}
