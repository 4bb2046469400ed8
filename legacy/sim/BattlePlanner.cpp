/*
 * Plays a client-side battle as a chain of coroutines started by InitialisePlanning, which must
 * run first because it fills both armies and attaches the death listeners. MainBattle picks the
 * first defenders and repeats Turn until a side has no live squad or TURNS_LIMIT is passed. In a
 * turn the player's squad at each position acts before the opponent's, and DoAction either casts
 * an ability or starts an attack. Attack damage comes by event: the defender's OnGetHit leads to
 * DealDamage, and a death raises OnDeath, whose listeners choose that side's next defender.
 */
#include "legacy/sim/BattlePlanner.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "legacy/sim/AbilityRuntime.h"
#include "legacy/sim/BattleEffects.h"
#include "model/armies/SquadRuntime.h"
#include "model/cards/CardRuntime.h"

namespace Battle {
namespace {

// Anything not known to be the player's, a null squad included, is logged as the opponent's.
std::string ArmyName(const IBattleSquad* squad) {
    return squad && squad->SquadData() && squad->SquadData()->Army == Kestrune::BattleArmy::PLAYER ? "PLAYER" : "OPPONENT";
}

// A squad without a member card has no chance to read: it attacks.
int SpeedBase(const IBattleSquad* squad) {
    // The squad itself must not be null; DoAction gets its squad from GetAttacker, and Turn has
    // already ruled out null.
    const auto& data = squad->SquadData();
    if (!data || data->squadMembers.empty() || !data->squadMembers.front()) return 0;
    const auto* speed = data->squadMembers.front()->namedStats.Find("SPEED");
    return speed && *speed ? (*speed)->BaseValue() : 0;
}

}  // namespace

void BattlePlanner::InitialisePlanning(const std::vector<IBattleSquad*>& playerSquads,
                                       const std::vector<IBattleSquad*>& opponentSquads) {
    _playerSquads = playerSquads;
    _opponentSquads = opponentSquads;
    // The listeners stay on the squads and may fire after this planner is gone, so they capture a
    // checked reference instead of this.
    engine::Ref<BattlePlanner> self(this);
    for (IBattleSquad* squad : playerSquads)
        if (squad)
            squad->OnDeath().AddListener([self] {
                if (self) self->_playerDefender = self->GetDefender(self->_playerSquads) ? self->GetDefender(self->_playerSquads)->ViewComponent() : nullptr;
            });
    for (IBattleSquad* squad : opponentSquads)
        if (squad)
            squad->OnDeath().AddListener([self] {
                if (self) self->_opponentDefender = self->GetDefender(self->_opponentSquads) ? self->GetDefender(self->_opponentSquads)->ViewComponent() : nullptr;
            });
    _mainSequence = engine::Tweens::NewSequence();
    _mainTask = StartCoroutine(MainBattle());
}

engine::Task BattlePlanner::MainBattle() {
    co_await engine::WaitSeconds{1};
    // This is the only direct choice of defenders; from here on the OnDeath listeners keep them up
    // to date.
    SpecifyDefenders();
    for (turnNumber_ = 1; turnNumber_ <= TURNS_LIMIT; ++turnNumber_) {
        if (!BothSidesStanding()) co_return;
        engine::Log::Write("Turn number: " + std::to_string(turnNumber_));
        co_await Turn();
        co_await UpdateCardPositions();
    }
}

engine::Task BattlePlanner::Turn() {
    for (int carriage = 0; carriage < GetMaximumPosition(); ++carriage) {
        // A side whose last squad fell earlier in this turn leaves nobody to hit: the turn is over.
        if (!BothSidesStanding()) co_return;
        if (IBattleSquad* squad = GetAttacker(_playerSquads, carriage)) co_await DoAction(squad);
        if (!BothSidesStanding()) co_return;
        if (IBattleSquad* squad = GetAttacker(_opponentSquads, carriage)) co_await DoAction(squad);
        // Yields once per position, even when neither side had a squad to act there.
        co_await engine::NextFrame{};
    }
}

engine::Task BattlePlanner::DoAction(IBattleSquad* squad) {
    engine::Ref<engine::Behaviour> self(squad->ViewComponent());
    // A base speed of 100 or more casts and 99 or less attacks, so a squad does one or the other
    // in an action, never both.
    if (SpeedBase(squad) >= 100) {
        squad->CastSpellAnimation({});
        // A squad without an ability casts nothing.
        if (auto ability = squad->SquadData() ? squad->SquadData()->Ability : nullptr)
            ability->MakeAbility(squad, _playerSquads.Alive(), _opponentSquads.Alive());
    } else {
        const bool player = squad->SquadData() && squad->SquadData()->Army == Kestrune::BattleArmy::PLAYER;
        IBattleSquad* defender = player ? OpponentDefender() : PlayerDefender();
        if (defender) {
            engine::Ref<engine::Behaviour> attackerRef(squad->ViewComponent()), defenderRef(defender->ViewComponent());
            // The listener has to remove itself, but its handle exists only once AddListener has
            // returned, so both share this slot. Were it left attached, a later hit on the same
            // defender would deal this attacker's damage again.
            auto handle = std::make_shared<engine::ListenerHandle>();
            engine::Ref<BattlePlanner> planner(this);
            *handle = defender->OnGetHit().AddListener([planner, attackerRef, defenderRef, handle] {
                auto* a = dynamic_cast<IBattleSquad*>(attackerRef.Get());
                auto* d = dynamic_cast<IBattleSquad*>(defenderRef.Get());
                if (d) d->OnGetHit().RemoveListener(*handle);
                if (planner && a && d) planner->DealDamage(a, d);
            });
            // The listener is attached before the animation starts, so a hit raised during this
            // call is not missed.
            squad->AttackAnimation(defender);
            engine::Log::Write("Attack animation. Defender number " + std::to_string(defender->SquadNumber()));
        }
    }
    // The pause applies to both branches, and also when no defender was found.
    co_await engine::WaitSeconds{2};
}

void BattlePlanner::DealDamage(IBattleSquad* attacker, IBattleSquad* defender) {
    auto attack = attacker->AttackStat();
    auto health = defender->HealthStat();
    if (!attack || !health) return;
    const int damage = attack->EffectiveValue();
    // Damage is kept as a permanent modifier and not as a change of the base value: an attack of
    // 45 adds -45 to health.
    health->AddModifier(Kestrune::Modifier(-damage, Kestrune::Modifier::PERMANENT));
    // This figure is only for the log line; whether the defender dies is decided from the stat
    // that took the damage.
    int left = 0;
    if (defender->SquadData())
        if (const auto* stat = defender->SquadData()->namedStats.Find("HEALTH"); stat && *stat) left = (*stat)->EffectiveValue();
    engine::Log::Write(ArmyName(attacker) + " Attacker number" + std::to_string(attacker->SquadNumber()) + " deals " +
                       std::to_string(damage) + " damage. Defender number" + std::to_string(defender->SquadNumber()) +
                       " has " + std::to_string(left) + " health points");
    if (health->EffectiveValue() <= 0) {
        // The keyword must be in place before the event: the listeners call GetDefender, which
        // would otherwise still find this squad live and pick it again.
        if (defender->SquadData()) defender->SquadData()->AddEffect(Kestrune::EffectKeyword::DEATH, true, 0);
        defender->OnDeath().Invoke();
    }
}

engine::Task BattlePlanner::UpdateCardPositions() {
    // Both boards get the same count, that of the side with more live squads: with 3 and 5 alive,
    // each is laid out for 5.
    const int n = GetMaximumPosition();
    if (auto* board = playerArmyBoard.Get()) board->UpdatePositions(n);
    if (auto* board = opponentArmyBoard.Get()) board->UpdatePositions(n);
    co_await engine::WaitSeconds{0.5f};
}

// Null for a position beyond the army or a fallen squad; Turn then skips that side's action.
IBattleSquad* BattlePlanner::GetAttacker(const Kestrune::SquadViews& army, int carriage) const {
    if (carriage < 0 || size_t(carriage) >= army.size()) return nullptr;
    IBattleSquad* squad = army.At(size_t(carriage));
    return IsLive(squad) ? squad : nullptr;
}

// The first live squad in list order takes the hits, and null means the whole side has fallen.
IBattleSquad* BattlePlanner::GetDefender(const Kestrune::SquadViews& army) const {
    for (size_t i = 0; i < army.size(); ++i)
        if (IBattleSquad* squad = army.At(i); IsLive(squad)) return squad;
    return nullptr;
}

void BattlePlanner::SpecifyDefenders() {
    IBattleSquad* p = GetDefender(_playerSquads);
    IBattleSquad* o = GetDefender(_opponentSquads);
    _playerDefender = p ? p->ViewComponent() : nullptr;
    _opponentDefender = o ? o->ViewComponent() : nullptr;
}

int BattlePlanner::AliveCounting(const Kestrune::SquadViews& squads) const {
    int count = 0;
    for (size_t i = 0; i < squads.size(); ++i)
        if (IsLive(squads.At(i))) ++count;
    return count;
}

int BattlePlanner::GetMaximumPosition() const { return std::max(AliveCounting(_playerSquads), AliveCounting(_opponentSquads)); }

bool BattlePlanner::BothSidesStanding() const { return AliveCounting(_playerSquads) > 0 && AliveCounting(_opponentSquads) > 0; }

// Keywords other than DEATH and INCREASE_ATTACK pass through without effect.
void BattleEffectFactory::GetAdditionalEffect(Kestrune::EffectKeyword effect) {
    if (effect == Kestrune::EffectKeyword::DEATH) {
        engine::Log::Write("death");
    } else if (effect == Kestrune::EffectKeyword::INCREASE_ATTACK) {
        engine::Template tpl = engine::Resources::Load("Effects/BattleEffects/PS_AttackBuff");
        auto* holder = engine::GameObject::Create("INCREASE_ATTACK");
        AddBehaviour(holder, effect);
        engine::Object::Destroy(holder);
    }
}

}  // namespace Battle
