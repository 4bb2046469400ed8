/*
 * Turns an ability's effect into changes on squads: modifiers for the six increase and decrease
 * behaviours and HEAL, keywords for the other five. The stat changes go through ApplyChange and
 * the keywords through AddKeyword, while HEAL does its own sum. Some keywords steer the code here
 * in turn: DEATH makes IsLive false, MAGIC_TRAP makes IsReflected true, and INCREASE_HEAL_RATE
 * enlarges a later HEAL. CastSpellGraphic only shows the visual and changes no squad stat or
 * keyword.
 */
#include "legacy/sim/BattleEffects.h"

#include <algorithm>
#include <limits>

#include "cards/IBattleSquad.h"
#include "engine/loop/Application.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "legacy/sim/AbilityRuntime.h"
#include "model/armies/SquadRuntime.h"
#include "model/cards/CardRuntime.h"

namespace Battle {
namespace {

using Kestrune::EffectKeyword;
using Kestrune::Stat;

// Null stands for a missing squad, missing data, or a stat the squad does not have. Find gives a
// pointer to the stored shared pointer, so it is tested before it is dereferenced.
std::shared_ptr<Stat> SquadStat(IBattleSquad* squad, const char* name) {
    if (!squad || !squad->SquadData()) return nullptr;
    const auto* stat = squad->SquadData()->namedStats.Find(name);
    return stat ? *stat : nullptr;
}

// The squad's chance: its first member's "SPEED".
std::shared_ptr<Stat> ChanceStat(IBattleSquad* squad) {
    if (!squad || !squad->SquadData() || squad->SquadData()->squadMembers.empty()) return nullptr;
    const auto& member = squad->SquadData()->squadMembers.front();
    if (!member) return nullptr;
    const auto* stat = member->namedStats.Find("SPEED");
    return stat ? *stat : nullptr;
}

// Only the keyword's presence counts, not its value or permanence. A null squad, or one without
// data, holds nothing.
bool Holds(const IBattleSquad* squad, EffectKeyword keyword) {
    if (!squad || !squad->SquadData()) return false;
    for (const auto& e : squad->SquadData()->effects)
        if (e && e->keyword == keyword) return true;
    return false;
}

using StatOf = std::shared_ptr<Stat> (*)(IBattleSquad*);
// These share one signature, so ApplyChange can read the same stat from the target and, on
// reflection, from the caster.
std::shared_ptr<Stat> AttackOf(IBattleSquad* s) { return SquadStat(s, "ATTACK"); }
std::shared_ptr<Stat> HealthOf(IBattleSquad* s) { return SquadStat(s, "HEALTH"); }

// A stat change computed from the target's base value; a reflected target sends it to the caster.
void ApplyChange(IBattleSquad* caster, const AbilityEffectRuntime& effect, const SquadList& targets, StatOf statOf,
                 bool isPositive, bool reflectable) {
    for (IBattleSquad* target : targets) {
        auto stat = statOf(target);
        if (!stat) continue;
        // The size comes from the target's own base value even when the change is reflected. With
        // a target base of 200 and a 25 percent decrease, a reflecting target sends -50 to the
        // caster, whatever the caster's base is.
        const Kestrune::Modifier modifier = EffectType::ModifierCalculator(stat->BaseValue(), effect, isPositive);
        auto receiver = reflectable && IsReflected(target) ? statOf(caster) : stat;
        // The caster may lack this stat, or be null; the reflected change is then dropped and the
        // target stays unchanged too.
        if (receiver) receiver->AddModifier(modifier);
    }
}

void AddKeyword(IBattleSquad* squad, EffectKeyword keyword, const AbilityEffectRuntime& effect, int value) {
    if (squad && squad->SquadData()) squad->SquadData()->AddEffect(keyword, effect.IsPermanent(), value);
}

}  // namespace

// Life is decided by the DEATH keyword alone; health is not looked at here.
// BattlePlanner::DealDamage adds that keyword when a hit brings health to zero or below.
bool IsLive(const IBattleSquad* squad) { return squad && squad->SquadData() && !Holds(squad, EffectKeyword::DEATH); }
bool IsReflected(const IBattleSquad* squad) { return Holds(squad, EffectKeyword::MAGIC_TRAP); }

const SquadList& OwnArmy(const IBattleSquad* squad, const SquadList& playerSquads, const SquadList& opponentSquads) {
    // Whatever is not known to be the player's, a null squad included, counts as the opponent's.
    // The result refers to one of the two arguments, so it must not outlive them.
    const bool player = squad && squad->SquadData() && squad->SquadData()->Army == Kestrune::BattleArmy::PLAYER;
    return player ? playerSquads : opponentSquads;
}
const SquadList& EnemyArmy(const IBattleSquad* squad, const SquadList& playerSquads, const SquadList& opponentSquads) {
    const SquadList& own = OwnArmy(squad, playerSquads, opponentSquads);
    // The sides are told apart by the address of the list, not its contents, so two armies with
    // equal contents are still distinguished.
    return &own == &playerSquads ? opponentSquads : playerSquads;
}

Kestrune::Modifier EffectType::ModifierCalculator(int modifiedValue, const AbilityEffectRuntime& effect, bool isPositive) {
    // In 64 bits: a large basis times a percentage must not overflow before the division.
    const long long amount = effect.IsAbsolute() ? effect.Value() : (long long)modifiedValue * effect.Value() / 100;
    // A basis of 250 with value 15 gives 3750 / 100 = 37, and a decrease makes that -37. An
    // absolute value of 15 stays 15 whatever the basis.
    const long long signedAmount = isPositive ? amount : -amount;
    // The clamp keeps the narrowing to int in range: 2000000000 at 300 percent gives 6000000000,
    // which is cut to 2147483647.
    const int value = int(std::clamp<long long>(signedAmount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return Kestrune::Modifier(value, effect.IsPermanent() ? Kestrune::Modifier::PERMANENT : 1);
}

void EffectType::CastSpellGraphic(const SquadList& targetsList) {
    auto sequence = engine::Tweens::NewSequence();
    const engine::Template tpl = visual;
    for (IBattleSquad* target : targetsList) {
        // The callback runs from the sequence, not in this loop, so it holds a reference to the
        // view and looks the squad up again instead of keeping a raw pointer.
        engine::Ref<engine::Behaviour> view(target ? target->ViewComponent() : nullptr);
        sequence.InsertCallback(0, [tpl, view] {
            auto* squad = dynamic_cast<IBattleSquad*>(view.Get());
            engine::GameObject* body = squad ? squad->BodyObject() : nullptr;
            if (body && tpl) engine::Instantiate(tpl, body->transform());
        });
    }
    sequence.SetTarget(this);
}

void INCREASE_ATTACK::MakeEffect(IBattleSquad* c, const AbilityEffectRuntime& e, const SquadList& t) { ApplyChange(c, e, t, AttackOf, true, false); }
void DECREASE_ATTACK::MakeEffect(IBattleSquad* c, const AbilityEffectRuntime& e, const SquadList& t) { ApplyChange(c, e, t, AttackOf, false, true); }
void INCREASE_HEALTH::MakeEffect(IBattleSquad* c, const AbilityEffectRuntime& e, const SquadList& t) { ApplyChange(c, e, t, HealthOf, true, false); }
void DECREASE_HEALTH::MakeEffect(IBattleSquad* c, const AbilityEffectRuntime& e, const SquadList& t) { ApplyChange(c, e, t, HealthOf, false, true); }
void INCREASE_CHANCE::MakeEffect(IBattleSquad* c, const AbilityEffectRuntime& e, const SquadList& t) { ApplyChange(c, e, t, ChanceStat, true, false); }
void DECREASE_CHANCE::MakeEffect(IBattleSquad* c, const AbilityEffectRuntime& e, const SquadList& t) { ApplyChange(c, e, t, ChanceStat, false, true); }

void HEAL::MakeEffect(IBattleSquad*, const AbilityEffectRuntime& effect, const SquadList& targets) {
    for (IBattleSquad* target : targets) {
        auto stat = HealthOf(target);
        if (!stat) continue;
        // The basis is the current effective health, unlike ApplyChange, which starts from the
        // base value. Reflection is not considered for a heal.
        Kestrune::Modifier modifier = ModifierCalculator(stat->EffectiveValue(), effect, true);
        for (const auto& e : target->SquadData()->effects)
            if (e && e->keyword == EffectKeyword::INCREASE_HEAL_RATE) {
                // At effective health 300 a 20 percent heal gives 60, and a rate of 50 adds 30,
                // for 90 in all. The product is taken in 64 bits so that it cannot overflow before
                // the division.
                modifier.value += int((long long)modifier.value * e->value / 100);
                // Only the first heal-rate entry counts; further ones do not stack.
                break;
            }
        stat->AddModifier(modifier);
    }
}

void REDUCE_DAMAGE::MakeEffect(IBattleSquad*, const AbilityEffectRuntime& e, const SquadList& t) {
    for (IBattleSquad* target : t) AddKeyword(target, EffectKeyword::REDUCE_DAMAGE, e, e.Value());
}
void EVADE::MakeEffect(IBattleSquad*, const AbilityEffectRuntime& e, const SquadList& t) {
    for (IBattleSquad* target : t) AddKeyword(target, EffectKeyword::EVADE, e, 0);
}
void STUN::MakeEffect(IBattleSquad*, const AbilityEffectRuntime& e, const SquadList& t) {
    for (IBattleSquad* target : t) AddKeyword(target, EffectKeyword::STUN, e, 0);
}
void INCREASE_HEAL_RATE::MakeEffect(IBattleSquad*, const AbilityEffectRuntime& e, const SquadList& t) {
    for (IBattleSquad* target : t) AddKeyword(target, EffectKeyword::INCREASE_HEAL_RATE, e, e.Value());
}
void INSTANT_KILL::MakeEffect(IBattleSquad* caster, const AbilityEffectRuntime& e, const SquadList& t) {
    // No death event: the squad counts as dead from now on, its view is not told.
    for (IBattleSquad* target : t) AddKeyword(IsReflected(target) ? caster : target, EffectKeyword::DEATH, e, 0);
}

EffectType* AddBehaviour(engine::GameObject* object, EffectKeyword keyword) {
    if (!object) return nullptr;
    switch (keyword) {
        case EffectKeyword::INCREASE_ATTACK: return object->AddComponent<INCREASE_ATTACK>();
        case EffectKeyword::DECREASE_ATTACK: return object->AddComponent<DECREASE_ATTACK>();
        case EffectKeyword::INCREASE_HEALTH: return object->AddComponent<INCREASE_HEALTH>();
        case EffectKeyword::DECREASE_HEALTH: return object->AddComponent<DECREASE_HEALTH>();
        case EffectKeyword::INCREASE_CHANCE: return object->AddComponent<INCREASE_CHANCE>();
        case EffectKeyword::DECREASE_CHANCE: return object->AddComponent<DECREASE_CHANCE>();
        case EffectKeyword::HEAL: return object->AddComponent<HEAL>();
        case EffectKeyword::REDUCE_DAMAGE: return object->AddComponent<REDUCE_DAMAGE>();
        case EffectKeyword::EVADE: return object->AddComponent<EVADE>();
        case EffectKeyword::STUN: return object->AddComponent<STUN>();
        case EffectKeyword::INCREASE_HEAL_RATE: return object->AddComponent<INCREASE_HEAL_RATE>();
        case EffectKeyword::INSTANT_KILL: return object->AddComponent<INSTANT_KILL>();
        // Keywords without a behaviour class end here, so callers have to expect null.
        default: return nullptr;
    }
}

}  // namespace Battle
