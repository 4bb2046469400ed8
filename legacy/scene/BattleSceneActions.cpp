// The older battle scene's playback: turns with their window and states, and the four kinds of
// action on the board views. Every wait and length is a multiple of the play speed, read as each
// step is built. Steps' sequences target the scene object, so a skip can end them all at once.
#include "battle/playback/TurnWindow.h"
#include "cards/Card3D.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "legacy/scene/BattleScene.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

// Plays the recorded turns in one coroutine that starts an action and then waits a fixed time,
// without awaiting the tweens the action began. DoAction routes each action to its handler, which
// finds board views through GetSquad, builds the animation and passes the recorded squad states to
// UpdateSquadParameters. The tween callbacks run later, so they hold copies of those states and
// Refs to the scene and views, and test a Ref before using it. When the acting squad has no view
// the states are still applied, at once, so the squads keep following the log.
void Highlight(BoardSquad* view, bool on) {
    if (!view) return;
    view->SetHighlightingEnabled(on);
    for (auto& card : view->Cards)
        if (card) card->SetHighlightingEnabled(on);
}

// Prefers the squad's own hit point and falls back to its transform, so the result is null only
// for a null view.
engine::Transform* HitPoint(BoardSquad* view) {
    return view ? (view->DmgRecievpoint ? view->DmgRecievpoint.Get() : view->transform()) : nullptr;
}

std::string ColourText(engine::Color c) {
    return "RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

}  // namespace

// Needs _battleData set before it starts. The speed is a length factor, so a larger value plays
// slower: at 2.5 a turn window stays for 0.4 * 2.5 = 1 second.
engine::Task BattleScene::MainBattle() {
    const float s = playSpeed;
    engine::Ref<BattleScene> self(this);
    if (auto* skip = SkipButton.Get()) {
        // Clearing first keeps a second run from leaving two skip listeners on the button.
        skip->onClick.RemoveAllListeners();
        skip->onClick.AddListener([self] {
            if (self) self->SkipBattle(false);
        });
        const auto* level = Player::Instance().namedStats.Find("LEVEL");
        // A missing or null level hides the button just as a level below 20 does.
        skip->gameObject()->SetActive(level && *level && (*level)->EffectiveValue() >= 20);
    }
    engine::Log::Write("PlaySpeed " + std::to_string(s));
    const engine::Template turnWindow = engine::Resources::Load(Battles::TurnWindow::kTemplate);
    // Holding the pointer here keeps the log alive across the waits, since the loops below refer
    // to turns and actions inside it.
    const auto log = _battleData;
    for (const BdataTurn& turn : log->Battle.Turns) {
        // Turns numbered 0 or lower, and turns without actions, get no window, but their states
        // and the pause after them still apply.
        if (turn.Turn > 0 && !turn.Actions.empty()) {
            co_await engine::WaitSeconds{0.2f * s};
            // On turn 1 the previous scene's panel, if still active, stops taking input, so clicks
            // cannot reach it behind the battle.
            if (turn.Turn == 1) {
                BaseScene* previous = GameController::Instance().PreviousScene.Get();
                if (previous && previous->gameObject()->activeInHierarchy())
                    if (auto* group = previous->panelCanvasGroup.Get()) {
                        group->interactable = false;
                        group->blocksRaycasts = false;
                    }
            }
            // The window is optional: without a template or canvas the turn keeps the same timing
            // and shows no number.
            engine::GameObject* window = turnWindow && canvas ? engine::Instantiate(turnWindow, canvas->transform()) : nullptr;
            if (window) {
                if (auto* tw = window->GetComponent<Battles::TurnWindow>(); tw && tw->text)
                    tw->text->SetText(GameController::Instance().GetTranslate("Turn") + " " + std::to_string(turn.Turn));
                window->transform()->SetAsLastSibling();
            }
            co_await engine::WaitSeconds{0.4f * s};
            if (window) engine::Object::Destroy(window);
        }
        // The turn's states go in before its actions, so each action plays on top of them.
        ApplyTurnStates(turn);
        co_await engine::WaitSeconds{0.3f * s};
        for (const BDataAction& action : turn.Actions) {
            DoAction(action);
            // Abilities in turns up to 0 get half the usual pause: at speed 2.5 that is 0.75
            // seconds instead of 1.5.
            const bool early = action.Action == BattleAction::ABILITY && turn.Turn <= 0;
            co_await engine::WaitSeconds{(early ? 0.3f : 0.6f) * s};
        }
    }
    // Without a boss there is no closing animation to wait for, so the battle ends right after the
    // last action's pause.
    if (!BossAnimator) {
        SkipBattle(true);
        co_return;
    }
    // The boss plays the opposite of the player's result: it dies on a win and celebrates on a
    // loss.
    BossAnimator->SetTrigger(log->IsWin ? "death" : "winning");
    co_await engine::WaitSeconds{s};
    SkipBattle(true);
}

// Returns as soon as the action is started; the pause between actions belongs to MainBattle. An
// action without a source does nothing, and SpellCast makes that check itself.
void BattleScene::DoAction(const BDataAction& action) {
    switch (action.Action) {
        case BattleAction::SQUAD_ATTACK:
            // Each target gets its own attack sequence, and all of them start together.
            if (action.Source)
                for (const BDataTarget& target : action.Targets) SquadUnderAttack(*action.Source, target);
            break;
        case BattleAction::CARD: SpellCast(action, action.Card); break;
        case BattleAction::SQUAD_EFFECT:
            if (action.Source) SquadUnderEffect(*action.Source);
            break;
        case BattleAction::ABILITY: {
            if (!action.Source) break;
            BoardSquad* view = GetSquad(*action.Source);
            GUI::TeamAbillityIcon* icon = nullptr;
            if (view)
                for (auto& ref : view->Combos)
                    if (auto* c = ref.Get(); c && c->Abillity() && c->Abillity()->Id == action.AbilityID) {
                        icon = c;
                        break;
                    }
            if (view) view->SetHighlightingEnabled(true);
            // Copies of the targets, shared with the callback below, which may run after this call
            // has returned.
            std::vector<std::shared_ptr<BDataTarget>> states;
            // The icon pulses in the colour of the last effect, or white when the action lists
            // none.
            engine::Color last = engine::Color::white();
            for (const BDataAbilityEffect& effect : action.AbilityEffects) {
                auto [tpl, colour] = GetAdditionalEffect(effect.Type);
                last = colour;
                engine::Log::Write(ColourText(colour) + "-color");
                for (const BDataTarget& target : effect.Targets) {
                    // The state is kept even when the target has no view or no effect picture, so
                    // a missing visual never drops a change.
                    states.push_back(std::make_shared<BDataTarget>(target));
                    BoardSquad* targetView = GetSquad(target);
                    if (tpl && targetView && targetView->DmgRecievpoint)
                        engine::Instantiate(tpl, targetView->DmgRecievpoint.Get());
                }
            }
            engine::Ref<BattleScene> self(this);
            engine::Ref<BoardSquad> viewRef(view);
            // The targets' states and the end of the highlight belong together here, so both wait
            // for the icon's pulse when there is one.
            auto finish = [self, viewRef, states] {
                if (!self) return;
                for (const auto& state : states) self->UpdateSquadParameters(*state);
                if (auto* v = viewRef.Get()) v->SetHighlightingEnabled(false);
            };
            // Without the combo's icon there is nothing to pulse: the states land at once.
            if (icon) icon->OnAbilityUsingInBattle(last, 0.3f * playSpeed, finish);
            else finish();
            // The source's own state does not wait for the pulse, unlike the targets' states.
            UpdateSquadParameters(*action.Source);
            break;
        }
        // Nothing is shown for these, though MainBattle still pauses after them.
        case BattleAction::NONE:
        case BattleAction::CARD_CHANCES: break;
    }
}

void BattleScene::SquadUnderAttack(const BDataSquad& source, const BDataTarget& targetData) {
    BoardSquad* attacker = GetSquad(source);
    BoardSquad* target = GetSquad(targetData);
    // With either side missing there is nothing to animate, so the states land at once, target
    // before source as in the callback below.
    if (!attacker || !target) {
        UpdateSquadParameters(targetData);
        UpdateSquadParameters(source);
        return;
    }
    const float s = playSpeed;
    BoardSquad* boss = BossSquad.Get();
    Highlight(attacker, true);
    auto seq = engine::Tweens::NewSequence();
    seq.AppendInterval(0.3f * s);
    // A boss attacks through its animator and stays in place; other squads jump.
    if (attacker == boss) {
        if (auto* animator = BossAnimator.Get()) animator->SetTrigger("attack");
    } else {
        // The jump ends where it began, so only its height shows. An opponent squad striking a
        // player squad jumps by -17, toward the other board; other attackers jump by 17.
        const bool opponentOnSquad = source.Army == BattleArmy::OPPONENT && target != boss;
        seq.Append(engine::Tweens::LocalJump(attacker->transform(), attacker->transform()->localPosition,
                                             opponentOnSquad ? -17.0f : 17.0f, 1, 0.2f * s));
    }
    if (target != boss) {
        // The punch joins the attacker's jump. A boss attacker adds no jump, so there the punch is
        // appended after the interval instead.
        auto punch = engine::Tweens::PunchScale(target->transform(), {-2, -2, 1}, 0.2f * s, 2, 1);
        if (attacker == boss) seq.Append(punch);
        else seq.Join(punch);
    }
    engine::Ref<BattleScene> self(this);
    engine::Ref<BoardSquad> attackerRef(attacker), targetRef(target);
    auto sourceState = std::make_shared<BDataSquadState>();
    static_cast<BDataSquad&>(*sourceState) = source;
    // The parameter is typed as the base class, so a plain copy would lose the fields of a full
    // state; the cast brings them over when they are there.
    if (const auto* st = dynamic_cast<const BDataSquadState*>(&source)) *sourceState = *st;
    auto targetState = std::make_shared<BDataTarget>(targetData);
    const bool targetIsBoss = target == boss;
    seq.OnComplete([self, attackerRef, targetRef, sourceState, targetState, targetIsBoss] {
        if (!self) return;
        BoardSquad* t = targetRef.Get();
        if (targetIsBoss)
            if (auto* animator = self->BossAnimator.Get()) animator->SetTrigger("getHit");
        // The target view may have been destroyed during the sequence, so the effect is skipped
        // then while the states below are still applied.
        if (self->damageEffectTemplate && t) {
            engine::GameObject* fx = engine::Instantiate(self->damageEffectTemplate, HitPoint(t));
            if (auto* audio = fx ? fx->GetComponentInChildren<engine::AudioSource>(true) : nullptr)
                audio->volume = Player::_gameConfiguration.get() ? Player::_gameConfiguration->EffectsSoundsLevel() : 1;
        }
        self->UpdateSquadParameters(*targetState);
        // Sets the base scale outright, so overlapping punches cannot leave the squad at a wrong
        // size. A boss is not punched and keeps its own scale.
        if (t && !targetIsBoss) t->transform()->localScale = self->_squadBaseScale;
        Highlight(attackerRef.Get(), false);
        self->UpdateSquadParameters(*sourceState);
    });
    seq.SetTarget(gameObject());
}

// Grows a card preview while the token shrinks into it, fires one bullet per target view, then
// brings the token back and removes the preview. With both shown, the appended steps alone come to
// 0.3 + 0.1 + 0.2 + 0.2 + 0.25 = 1.05 of the speed, more than the 0.6 MainBattle waits, so the
// next action can begin before this one ends.
void BattleScene::SpellCast(const BDataAction& action, int cardIndex) {
    if (!action.Source) return;
    BoardSquad* view = GetSquad(*action.Source);
    if (!view) {
        for (const auto& t : action.Targets) UpdateSquadParameters(t);
        UpdateSquadParameters(*action.Source);
        return;
    }
    // An index beyond the tokens casts without a token.
    CardIcon* token = cardIndex >= 0 && size_t(cardIndex) < view->Cards.size() ? view->Cards[size_t(cardIndex)].Get() : nullptr;
    struct Noted {
        engine::Ref<BoardSquad> view;
        engine::Template effect;
    };
    std::vector<Noted> noted;
    // Views and effects are looked up at cast time. A target without a view leaves an empty Ref,
    // which the firing loop skips.
    for (const BDataTarget& target : action.Targets) noted.push_back({GetSquad(target), GetAdditionalEffect(target.EffectType).first});

    const float s = playSpeed;
    engine::Transform* start = view->SpellStartPoint ? view->SpellStartPoint.Get() : view->transform();
    // Placed beside the squad, not under it, so scaling the squad does not scale the preview.
    engine::GameObject* preview = cardPreviewTemplate ? engine::Instantiate(cardPreviewTemplate, view->transform()->parent()) : nullptr;
    if (preview) {
        preview->transform()->SetPosition(start->position());
        preview->transform()->localScale = engine::Vector3{0, 0, 0};
        if (auto* card3d = preview->GetComponentInChildren<Card3D>(true); card3d && token && token->card)
            card3d->PopulateWithInfo(token->card);
    }
    engine::Log::Write("Card index " + std::to_string(cardIndex) + " Name " + (token && token->card ? token->card->Name() : ""));
    view->SetHighlightingEnabled(true);
    if (token) token->SetHighlightingEnabled(true);

    const bool isBoss = view == BossSquad.Get();
    // Remembered before the token shrinks to zero, to restore its size on the way back.
    const engine::Vector3 tokenScale = token ? token->transform()->localScale : engine::Vector3::one();
    auto seq = engine::Tweens::NewSequence();
    seq.AppendInterval(0.3f * s);
    if (!isBoss) {
        if (preview) seq.Append(engine::Tweens::Scale(preview->transform(), 6.0f, 0.1f * s));
        if (token) {
            seq.Join(engine::Tweens::Jump(token->transform(), start->position(), 2, 1, s / 10));
            seq.Join(engine::Tweens::Scale(token->transform(), 0.0f, 0.125f * s));
        }
        if (preview) seq.Append(engine::Tweens::Scale(preview->transform(), 5.45f, 0.2f * s));
    } else {
        if (auto* animator = BossAnimator.Get()) animator->SetTrigger("castSpell");
        engine::Log::Write("castSpell trigger");
    }
    engine::Ref<BattleScene> self(this);
    engine::Ref<engine::GameObject> previewRef(preview);
    engine::Ref<BoardSquad> viewRef(view);
    engine::Ref<CardIcon> tokenRef(token);
    auto targets = std::make_shared<std::vector<BDataTarget>>(action.Targets);
    auto source = std::make_shared<BDataSquadState>(*action.Source);
    // The bullets' starting point is fixed now, so they do not depend on the preview still being
    // there.
    const engine::Vector3 from = preview ? preview->transform()->position() : start->position();
    engine::Ref<engine::Transform> startRef(start);
    seq.AppendCallback([self, noted, targets, from, startRef, s] {
        if (!self) return;
        for (const Noted& n : noted) {
            BoardSquad* target = n.view.Get();
            if (!target) continue;
            engine::GameObject* bullet = self->bulletTemplate ? engine::Instantiate(self->bulletTemplate, startRef.Get()) : nullptr;
            if (!bullet) continue;
            bullet->transform()->SetPosition(from);
            bullet->transform()->LookAt(HitPoint(target));
            engine::Ref<engine::GameObject> bulletRef(bullet);
            engine::Ref<BoardSquad> targetRef(target);
            const bool targetIsBoss = target == self->BossSquad.Get();
            const engine::Template effect = n.effect;
            // Each bullet flies in its own sequence, so they travel at once and do not lengthen
            // the cast. A flight lasts s / 7, about 0.36 seconds at 2.5.
            auto flight = engine::Tweens::NewSequence();
            flight.Append(engine::Tweens::Move(bullet->transform(), HitPoint(target)->position(), s / 7));
            flight.AppendCallback([bulletRef, targetRef, effect, targetIsBoss, s] {
                // The bullet goes first, so it is removed even when its target has disappeared.
                if (auto* b = bulletRef.Get()) engine::Object::Destroy(b);
                BoardSquad* t = targetRef.Get();
                if (!t) return;
                if (effect) engine::Instantiate(effect, HitPoint(t));
                if (!targetIsBoss) engine::Tweens::PunchScale(t->transform(), {-2, -2, 1}, 0.25f * s, 2, 1);
            });
            // A flight is not part of the cast's sequence and needs this target of its own to end
            // with a skip.
            flight.SetTarget(self->gameObject());
        }
        // The states are applied as the bullets leave, once for each target, including those
        // without a view.
        for (const auto& t : *targets) self->UpdateSquadParameters(t);
    });
    auto back = [self, viewRef, tokenRef, source] {
        if (!self) return;
        self->UpdateSquadParameters(*source);
        if (auto* v = viewRef.Get()) v->SetHighlightingEnabled(false);
        if (auto* t = tokenRef.Get()) t->SetHighlightingEnabled(false);
    };
    // The source's state and the end of the highlights hang on the token's return; without a token
    // they become a step of their own, so they run either way.
    if (token) {
        seq.Append(engine::Tweens::Scale(token->transform(), tokenScale, 0.2f * s));
        seq.Join(engine::Tweens::LocalMove(token->transform(), engine::Vector3{0, 0, 0}, 0.2f * s).OnComplete(back));
    } else {
        seq.AppendCallback(back);
    }
    if (preview) seq.Join(engine::Tweens::Scale(preview->transform(), 0.0f, 0.2f * s));
    seq.AppendInterval(0.25f * s);
    seq.OnComplete([previewRef] {
        if (auto* p = previewRef.Get()) engine::Object::Destroy(p);
    });
    seq.SetTarget(gameObject());
}

// Punches the squad for 0.34 of the speed, 0.85 seconds at 2.5, and applies its state afterwards.
void BattleScene::SquadUnderEffect(const BDataSquad& squad) {
    BoardSquad* view = GetSquad(squad);
    if (!view) {
        UpdateSquadParameters(squad);
        return;
    }
    Highlight(view, true);
    auto state = std::make_shared<BDataSquadState>();
    static_cast<BDataSquad&>(*state) = squad;
    if (const auto* st = dynamic_cast<const BDataSquadState*>(&squad)) *state = *st;
    engine::Ref<BattleScene> self(this);
    engine::Ref<BoardSquad> viewRef(view);
    const bool isBoss = view == BossSquad.Get();
    auto done = [self, viewRef, state, isBoss] {
        if (!self) return;
        BoardSquad* v = viewRef.Get();
        if (v && !isBoss) v->transform()->localScale = self->_squadBaseScale;
        self->UpdateSquadParameters(*state);
        Highlight(v, false);
    };
    // A boss is not punched, so its state lands immediately.
    if (isBoss) {
        done();
        return;
    }
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::PunchScale(view->transform(), {-2, -2, 1}, 0.34f * playSpeed, 2, 1)).OnComplete(done);
    seq.SetTarget(gameObject());
}

// The colour is filled in even when the template comes back empty, because the ability icon pulses
// in it whether or not a picture is shown.
std::pair<engine::Template, engine::Color> BattleScene::GetAdditionalEffect(EffectKeyword effect) const {
    using K = EffectKeyword;
    // RegisterScene registers no picture under this name. Keywords not listed below keep it,
    // together with white.
    std::string name = "NoEFFECT";
    engine::Color colour = engine::Color::white();
    switch (effect) {
        case K::INCREASE_ATTACK: name = "AttackBuff", colour = BuffColor; break;
        case K::DECREASE_ATTACK: name = "AttackDebuff", colour = DeBuffColor; break;
        case K::INCREASE_HEALTH: name = "Shield", colour = BuffColor; break;
        case K::INCREASE_MAX_HEALTH: case K::INCREASE_CHANCE: case K::INCREASE_HEAL_RATE: case K::REVIVAL:
        case K::MIRROR: case K::PURITY: case K::DEEP_PURITY: name = "PS_Buff", colour = BuffColor; break;
        case K::DECREASE_HEALTH: case K::DECREASE_CHANCE: case K::FROZEN: case K::SILENCED: case K::BAN_HEAL:
        case K::SADNESS: case K::DEEP_SADNESS: name = "PS_Debuff", colour = DeBuffColor; break;
        case K::REDUCE_DAMAGE: name = "ReduceDamage", colour = DeBuffColor; break;
        case K::EVADE: name = "AttackEvasion", colour = BuffColor; break;
        case K::STUN: name = "Sleep", colour = DefaultColor; break;
        case K::HEAL: name = "Healing", colour = BuffColor; break;
        case K::INSTANT_KILL: name = "InstaKill", colour = DeBuffColor; break;
        case K::DAMAGE: name = "MagicHit", colour = AttackColor; break;
        case K::DEATH: name = "NoEFFECT", colour = DeBuffColor; break;
        case K::CHILLED: name = "PS_Buff", colour = DeBuffColor; break;
        case K::MAGIC_TRAP: name = "MagicTrap", colour = DeBuffColor; break;
        case K::DAMAGE_OVER_TIME: name = "PS_Debuff", colour = AttackColor; break;
        case K::PROVOKE: case K::DIVIDE: case K::DIZZY: name = "NoEFFECT", colour = DefaultColor; break;
        default: break;
    }
    engine::Log::Write(ColourText(colour));
    if (effect == K::DEATH) engine::Log::Write("death");
    // Without a configuration the effects count as switched on.
    const bool on = !Player::_gameConfiguration.get() || Player::_gameConfiguration->BattleEffects();
    if (!on) return {engine::Template{}, colour};
    const std::string path = std::string(kEffectsFolder) + name;
    return {engine::Resources::IsRegistered(path) ? engine::Resources::Load(path) : engine::Template{}, colour};
}

}  // namespace Kestrune
