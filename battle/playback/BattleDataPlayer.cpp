/*
 * StartBattle stores the log and squads and starts MainBattle, which paces the turns by waiting
 * while DoAction hands most of the animation to tween sequences that run on their own. Records are
 * matched to runtime squads by FindSquad and to views by GetSquad, and their stats and effects are
 * applied through UpdateSquadParameters. Sequences outlive the call that builds them, so their
 * callbacks hold shared copies and Refs instead of the caller's references. The natural end and a
 * skip meet in TellTheResult and OpenFinishPopup.
 */
#include "battle/playback/BattleDataPlayer.h"

#include <algorithm>
#include <string>

#include "battle/playback/TurnWindow.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

// An empty list means the squad lives. AliveCounting and UpdateSquadParameters both judge by this
// test.
bool HasDeath(const std::vector<BattleEffect>& effects) {
    return std::any_of(effects.begin(), effects.end(), [](const BattleEffect& e) { return e.Effect == EffectKeyword::DEATH; });
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

void BattleDataPlayer::StartBattle(std::shared_ptr<BattleData> battleData, std::vector<std::shared_ptr<SquadRuntime>> squads,
                                   const std::vector<IBattleSquad*>& playerSquads,
                                   const std::vector<IBattleSquad*>& opponentSquads) {
    // Copied here and moved only on the last line, so the member and the coroutine both own the
    // log. Replacing _battleData later leaves the turns being played intact.
    _battleData = battleData;
    _squads = std::move(squads);
    _playerSquads = SquadViews(playerSquads);
    _opponentSquads = SquadViews(opponentSquads);
    mainTask_ = StartCoroutine(MainBattle(std::move(battleData)));
}

// Taking the log by value keeps the turn and action references valid across every co_await. At
// speed 1.75 a turn with two attacks waits 0.175 + 1.4 + 2 × 1.925 = 5.425 seconds in all.
engine::Task BattleDataPlayer::MainBattle(std::shared_ptr<BattleData> battleData) {
    for (const BdataTurn& turn : battleData->Battle.Turns) {
        engine::Log::Write("Start turn " + Number(turn.Turn));
        UpdatePositions(turn);
        co_await engine::WaitSeconds{0.1f * animationSpeed};
        // Turn 0 gets no banner and no state update, and neither does a turn without actions.
        if (turn.Turn > 0 && !turn.Actions.empty()) {
            // The previous scene may still be active beneath this one, so its panel is stopped
            // from taking input.
            if (turn.Turn == 1) {
                BaseScene* below = GameController::Instance().PreviousScene.Get();
                if (below && below->gameObject()->activeInHierarchy())
                    if (auto* group = below->panelCanvasGroup.Get()) {
                        group->interactable = false;
                        group->blocksRaycasts = false;
                    }
            }
            StartCoroutine(ShowRoundWindow(turn.Turn));
            for (const auto& state : turn.PlayerState) UpdateSquadParameters(state);
            for (const auto& state : turn.OpponentState) UpdateSquadParameters(state);
            co_await engine::WaitSeconds{0.8f * animationSpeed};
        }
        for (const BDataAction& action : turn.Actions) {
            DoAction(action);
            // At speed 1.75 an ability in turn 0 is given 0.75 × 1.75 = 1.3125 seconds, any other
            // action 1.925.
            const bool opening = action.Action == BattleAction::ABILITY && turn.Turn == 0;
            co_await engine::WaitSeconds{(opening ? 0.75f : 1.1f) * animationSpeed};
        }
        engine::Log::Write("End of turn " + Number(turn.Turn));
    }
    // The views hear the result at the natural end as after a skip.
    TellTheResult();
    // With true, EndBattle is not started and only the popup opens. Running() stays true for the
    // second that follows.
    SkipBattle(true);
    co_await engine::WaitSeconds{1};
    mainTask_ = {};
}

// The number of slots comes from the log's living squads, while SortAliveCards decides by the
// runtime effects who takes one. A side without a board is passed over.
void BattleDataPlayer::UpdatePositions(const BdataTurn& turn) {
    if (auto* board = playerArmyBoard.Get()) {
        board->CalculatePositions(AliveCounting(turn.PlayerState));
        board->SortAliveCards();
    }
    if (auto* board = opponentArmyBoard.Get()) {
        board->CalculatePositions(AliveCounting(turn.OpponentState));
        board->SortAliveCards();
    }
}

int BattleDataPlayer::AliveCounting(const std::vector<BDataSquadState>& state) {
    return int(std::count_if(state.begin(), state.end(), [](const BDataSquadState& s) { return !HasDeath(s.Effects); }));
}

// The number alone would not tell apart two squads that carry the same number in different armies.
std::shared_ptr<SquadRuntime> BattleDataPlayer::FindSquad(const BDataSquad& data) const {
    for (const auto& squad : _squads)
        if (squad && squad->squadNumber == data.Squad && squad->Army == data.Army) return squad;
    return nullptr;
}

// Any army other than PLAYER is looked up on the opponent's side. The first view with the number
// wins; null means there is none.
IBattleSquad* BattleDataPlayer::GetSquad(const BDataSquad& data) const {
    const SquadViews& side = data.Army == BattleArmy::PLAYER ? _playerSquads : _opponentSquads;
    for (size_t i = 0; i < side.size(); ++i)
        if (IBattleSquad* view = side.At(i); view && view->SquadNumber() == data.Squad) return view;
    return nullptr;
}

// The log holds absolute values, not differences, so a record overwrites the stats whatever was
// applied before. A missing stat is skipped without stopping the others.
void BattleDataPlayer::UpdateSquadParameters(const BDataSquad& squad) {
    auto runtime = FindSquad(squad);
    if (!runtime) return;
    auto stat = [&](const char* name) -> std::shared_ptr<Stat> {
        const auto* found = runtime->namedStats.Find(name);
        return found ? *found : nullptr;
    };
    auto attack = stat("ATTACK"), health = stat("HEALTH");
    if (attack) attack->SetMaxValue(squad.MaxAttack);
    if (health) health->SetMaxValue(squad.MaxHealth);
    if (attack) attack->SetBaseValue(squad.Attack);
    if (health) health->SetBaseValue(squad.Health);
    // Effects, chances and death are read only when the object behind the reference is a
    // BDataSquadState; any other record ends with the stats.
    const auto* state = dynamic_cast<const BDataSquadState*>(&squad);
    if (!state) return;
    runtime->UpdateEffects(state->Effects);
    if (state->Chances) runtime->UpdateChances(*state->Chances);
    // This runs for each applied state that lists DEATH, at a turn's start as well as after an
    // action.
    if (HasDeath(state->Effects))
        if (IBattleSquad* view = GetSquad(squad)) view->DeathAnimation();
}

void BattleDataPlayer::DoAction(const BDataAction& action) {
    switch (action.Action) {
    case BattleAction::SQUAD_ATTACK:
        // One sequence per target, started together: an attack on three targets plays three
        // strikes at once, not in turn.
        for (const BDataTarget& target : action.Targets) SquadUnderAttack(action.Source.get(), target);
        break;
    case BattleAction::ABILITY:
        UseAbility(action);
        break;
    case BattleAction::CARD:
        SpellCast(action);
        break;
    case BattleAction::SQUAD_EFFECT:
        SquadUnderEffect(action.Source.get());
        break;
    default:
        engine::Log::Write("Unknown action");
        break;
    }
}

// At speed 1.75 the strike starts after 0.525 seconds, the hit after 1.155, and the new values
// land after 1.33, before MainBattle's wait of 1.925 is over.
void BattleDataPlayer::SquadUnderAttack(const BDataSquadState* squadState, const BDataTarget& targetData) {
    const float s = animationSpeed;
    // The callbacks run after this call returns, so they need copies. A null source drops the
    // strike, but the hit and the target's new values still come.
    std::shared_ptr<BDataSquadState> source = squadState ? std::make_shared<BDataSquadState>(*squadState) : nullptr;
    auto target = std::make_shared<BDataTarget>(targetData);
    engine::Ref<BattleDataPlayer> self(this);
    engine::Tweens::NewSequence()
        .AppendInterval(0.3f * s)
        .AppendCallback([self, source, target] {
            if (!self || !source) return;
            if (IBattleSquad* attacker = self->GetSquad(*source)) attacker->AttackAnimation(self->GetSquad(*target));
        })
        .AppendInterval(0.36f * s)
        .AppendCallback([self, target] {
            if (!self) return;
            if (IBattleSquad* hit = self->GetSquad(*target)) hit->GetHitAnimation();
        })
        .AppendInterval(0.1f * s)
        .OnComplete([self, source, target] {
            if (!self) return;
            if (source) self->UpdateSquadParameters(*source);
            self->UpdateSquadParameters(*target);
        })
        .SetTarget(gameObject());
}

// The cast comes first, the effects and new values 0.4 × speed later. Without a source or its view
// the cast is left out, yet the targets are still served.
void BattleDataPlayer::SpellCast(const BDataAction& action) {
    const float s = animationSpeed;
    auto act = std::make_shared<BDataAction>(action);
    IBattleSquad* caster = act->Source ? GetSquad(*act->Source) : nullptr;
    std::vector<engine::Transform*> points;
    for (const BDataTarget& target : act->Targets) {
        IBattleSquad* view = GetSquad(target);
        // The caster, a squad without a view and a view without a body give no aim point; their
        // records are still applied below.
        if (!view || view == caster || !view->BodyObject()) continue;
        points.push_back(view->BodyObject()->transform());
    }
    // The raw pointers become Refs before any time passes, so a target destroyed before the cast
    // is dropped from the aims.
    std::vector<engine::Ref<engine::Transform>> aims(points.begin(), points.end());
    engine::Ref<BattleDataPlayer> self(this);
    engine::Tweens::NewSequence()
        .AppendCallback([self, act, aims] {
            if (!self || !act->Source) return;
            IBattleSquad* view = self->GetSquad(*act->Source);
            if (!view) return;
            if (auto speed = view->SpeedStat()) speed->SetBaseValue(0);
            std::vector<engine::Transform*> at;
            for (const auto& a : aims)
                if (a) at.push_back(a.Get());
            view->CastSpellAnimation(at);
        })
        .AppendInterval(0.4f * s)
        .AppendCallback([self, act] {
            if (!self) return;
            for (const BDataTarget& target : act->Targets) {
                IBattleSquad* view = self->GetSquad(target);
                if (view) self->Spawn(self->GetAdditionalEffect(target.EffectType).first, view->SpellStartPoint());
            }
            // A second pass, so that the effects are spawned for all targets before any record is
            // applied, which may start a death animation.
            for (const BDataTarget& target : act->Targets) self->UpdateSquadParameters(target);
            if (act->Source) self->UpdateSquadParameters(*act->Source);
        })
        .AppendInterval(0.25f * s)
        .SetTarget(gameObject());
}

// Plays at once, without a sequence. A squad that has no view still gets its new values.
void BattleDataPlayer::SquadUnderEffect(const BDataSquadState* squad) {
    if (!squad) return;
    if (IBattleSquad* view = GetSquad(*squad)) view->GetSpellEffect();
    UpdateSquadParameters(*squad);
}

// All effects of the ability share one sequence and follow one another: arrows, spawned effects,
// then new values. With no source there is no board and so no icon or arrows, but the rest still
// plays.
void BattleDataPlayer::UseAbility(const BDataAction& action) {
    const float s = animationSpeed;
    ArmyBoard* board = nullptr;
    if (action.Source && action.Source->Army == BattleArmy::OPPONENT) board = opponentArmyBoard.Get();
    if (action.Source && action.Source->Army == BattleArmy::PLAYER) board = playerArmyBoard.Get();
    GUI::TeamAbillityIcon* icon = board ? board->FindAbility(action.AbilityID) : nullptr;
    engine::Ref<GUI::TeamAbillityIcon> iconRef(icon);
    engine::Ref<BattleDataPlayer> self(this);
    auto act = std::make_shared<BDataAction>(action);

    auto seq = engine::Tweens::NewSequence();
    for (size_t e = 0; e < act->AbilityEffects.size(); ++e) {
        const BDataAbilityEffect& effect = act->AbilityEffects[e];
        auto [tpl, color] = GetAdditionalEffect(effect.Type);
        if (icon) icon->OnAbilityUsingInBattle(color, 0.4f, nullptr);
        std::vector<IBattleSquad*> views;
        for (const BDataTarget& target : effect.Targets)
            if (IBattleSquad* view = GetSquad(target)) views.push_back(view);
        if (!views.empty()) {
            SquadViews targets(views);
            seq.AppendCallback([iconRef, targets] {
                if (auto* i = iconRef.Get()) i->CastArrowsToTargets(targets.Alive());
            });
            seq.AppendInterval(0.35f);
        }
        for (const BDataTarget& target : effect.Targets) {
            if (!GetSquad(target)) continue;
            auto data = std::make_shared<BDataTarget>(target);
            // The explicit tpl = tpl copies the structured binding into the callback, which runs
            // when the loop's variables are gone.
            seq.AppendCallback([self, data, tpl = tpl] {
                if (!self) return;
                if (IBattleSquad* view = self->GetSquad(*data)) self->Spawn(tpl, view->DmgRecievePoint());
            });
            // Each target adds its own pause: two at speed 1.75 make 2 × 1.3125 = 2.625 seconds,
            // longer than MainBattle waits, so the next action begins meanwhile.
            if (effect.Type == EffectKeyword::INSTANT_KILL) seq.AppendInterval(0.75f * s);
        }
        // Covers every target, also those passed over above for lack of a view, since their
        // runtime squads need the values too. The indices stay valid because the callback shares
        // ownership of act.
        for (size_t t = 0; t < effect.Targets.size(); ++t) {
            seq.AppendCallback([self, act, e, t] {
                if (self) self->UpdateSquadParameters(act->AbilityEffects[e].Targets[t]);
            });
        }
    }
    seq.SetTarget(gameObject());
}

// An empty template spawns nothing, which is how effects that are switched off stay unseen.
void BattleDataPlayer::Spawn(const engine::Template& effect, engine::Transform* at) const {
    if (effect && at) engine::Instantiate(effect, at);
}

// The colour is returned even when the template is empty, because UseAbility tints the icon with
// it. HEAL gives PS_Healing with buffColor; PROVOKE gives defaultColor and keeps the name
// NoEFFECT, which RegisterScene does not register.
std::pair<engine::Template, engine::Color> BattleDataPlayer::GetAdditionalEffect(EffectKeyword effect) const {
    const char* name = "NoEFFECT";
    engine::Color color = engine::Color::white();
    switch (effect) {
    case EffectKeyword::INCREASE_ATTACK: name = "PS_AttackBuff"; color = buffColor; break;
    case EffectKeyword::DECREASE_ATTACK: name = "PS_AttackDebuff"; color = deBuffColor; break;
    case EffectKeyword::INCREASE_HEALTH: name = "PS_Shield"; color = buffColor; break;
    case EffectKeyword::INCREASE_MAX_HEALTH:
    case EffectKeyword::INCREASE_CHANCE:
    case EffectKeyword::INCREASE_HEAL_RATE:
    case EffectKeyword::REVIVAL:
    case EffectKeyword::MIRROR:
    case EffectKeyword::PURITY:
    case EffectKeyword::DEEP_PURITY: name = "PS_Buff"; color = buffColor; break;
    case EffectKeyword::DECREASE_HEALTH:
    case EffectKeyword::DECREASE_CHANCE:
    case EffectKeyword::FROZEN:
    case EffectKeyword::SILENCED:
    case EffectKeyword::BAN_HEAL:
    case EffectKeyword::SADNESS:
    case EffectKeyword::DEEP_SADNESS: name = "PS_Debuff"; color = deBuffColor; break;
    case EffectKeyword::REDUCE_DAMAGE: name = "PS_ReduceDamage"; color = deBuffColor; break;
    case EffectKeyword::EVADE: name = "PS_AttackEvasion"; color = buffColor; break;
    case EffectKeyword::STUN: name = "PS_Sleep"; color = defaultColor; break;
    case EffectKeyword::HEAL: name = "PS_Healing"; color = buffColor; break;
    case EffectKeyword::INSTANT_KILL: name = "PS_InstaKill"; color = deBuffColor; break;
    case EffectKeyword::DAMAGE: name = "PS_MagicHit"; color = attackColor; break;
    case EffectKeyword::DEATH:
        engine::Log::Write("death");
        color = deBuffColor;
        break;
    case EffectKeyword::CHILLED: name = "PS_Buff"; color = deBuffColor; break;
    case EffectKeyword::MAGIC_TRAP: name = "PS_MagicTrap"; color = deBuffColor; break;
    case EffectKeyword::DAMAGE_OVER_TIME: name = "PS_Debuff"; color = attackColor; break;
    case EffectKeyword::PROVOKE:
    case EffectKeyword::DIVIDE:
    case EffectKeyword::DIZZY: color = defaultColor; break;
    default: break;
    }
    engine::Template tpl;
    const std::string path = std::string(kEffectsFolder) + name;
    // With no configuration loaded, effects count as switched on. Asking IsRegistered first leaves
    // the template empty for an unknown name.
    const bool effectsOn = !Player::_gameConfiguration.get() || Player::_gameConfiguration->BattleEffects();
    if (effectsOn && engine::Resources::IsRegistered(path)) tpl = engine::Resources::Load(path);
    return {tpl, color};
}

// Runs beside MainBattle. At speed 1.75 the banner stays 0.7 seconds, inside the 1.4 second pause
// before the first action.
engine::Task BattleDataPlayer::ShowRoundWindow(int turnNumber) {
    auto* window = engine::Instantiate<Battles::TurnWindow>(engine::Resources::Load(Battles::TurnWindow::kTemplate),
                                                             turnWindowPlace.Get());
    if (!window) co_return;
    if (auto* label = window->text.Get())
        label->SetText(GameController::Instance().GetTranslate("Turn") + " " + Number(turnNumber));
    // A Ref, because the banner may be destroyed from elsewhere during the wait.
    engine::Ref<engine::GameObject> banner(window->gameObject());
    co_await engine::WaitSeconds{0.4f * animationSpeed};
    if (banner) engine::Object::Destroy(banner.Get());
}

void BattleDataPlayer::SkipBattle(bool isLastTurn) {
    if (!_battleData) return;
    // The popup does not wait for EndBattle, so the squads settle while it is already opening.
    if (!isLastTurn) StartCoroutine(EndBattle());
    OpenFinishPopup();
}

// The log is stored first because OpenFinishPopup reads it from the member. A null log clears the
// member and opens nothing.
void BattleDataPlayer::SkipBattle(std::shared_ptr<BattleData> bdata) {
    _battleData = std::move(bdata);
    if (_battleData) OpenFinishPopup();
}

// Stops the main task first, so that no further action starts, and clears the handle so that
// Running() turns false before the pause.
engine::Task BattleDataPlayer::EndBattle() {
    if (mainTask_) StopCoroutine(mainTask_);
    mainTask_ = {};
    co_await engine::WaitSeconds{0.25f * animationSpeed};
    // back() on an empty list would be undefined, so a log without turns goes straight to the
    // result.
    if (!_battleData->Battle.Turns.empty()) {
        const BdataTurn& last = _battleData->Battle.Turns.back();
        for (const auto& state : last.PlayerState) UpdateSquadParameters(state);
        for (const auto& state : last.OpponentState) UpdateSquadParameters(state);
    }
    TellTheResult();
}

// Each side is told its own outcome: a lost fight passes false to the player's views and true to
// the opponent's.
void BattleDataPlayer::TellTheResult() {
    if (!_battleData) return;
    const bool won = _battleData->IsWin;
    for (IBattleSquad* view : _playerSquads.Alive()) view->EndBattleAnimation(won);
    for (IBattleSquad* view : _opponentSquads.Alive()) view->EndBattleAnimation(!won);
}

}  // namespace Kestrune
