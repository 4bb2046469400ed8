// The card squad view's animations; every length is a constant times AnimationSpeed.
#include <string>

#include "battle/views/OneCardSquad.h"
#include "engine/object/Transform.h"
#include "engine/loop/Time.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {

// The recorded scale is written back at the end, so the view finishes at its resting size whatever
// the punch leaves behind.
void OneCardSquad::GetSpellEffect() {
    engine::Ref<OneCardSquad> self(this);
    engine::Tweens::PunchScale(transform(), {-0.2f, -0.2f, 1}, animationSpeed_ * 0.34f, 2, 1).OnComplete([self] {
        if (self) self->transform()->localScale = self->_localScale;
    });
}

// Hides the bars, jumps, flies to the target while shrinking to nothing, then returns and shows
// the bars. With the bars present the steps add up to 0.7 of the speed factor, 1.75 at 2.5, and
// the hit lands at 0.36, which is 0.9.
void OneCardSquad::AttackAnimation(IBattleSquad* target) {
    engine::Transform* card = AttackingCard.Get();
    if (!card) return;
    const float s = animationSpeed_;
    const engine::Vector3 rest = card->localPosition;
    // The player's cards lift upwards and others downwards; a screen height of 1080 gives 180 or
    // -180. A view without squad data counts as not the player's.
    const float lift = SquadData() && SquadData()->Army == BattleArmy::PLAYER ? SixthHeight() : -SixthHeight();
    const engine::Vector3 up{rest.x, rest.y + lift, rest.z};
    engine::GameObject* body = target ? target->BodyObject() : nullptr;
    // A world position, hence Move for the flight out and LocalMove for the way back. It is read
    // once, so a target that moves afterwards is not followed.
    const engine::Vector3 aim = body ? body->transform()->position() : card->position();
    // The target is a bare pointer that may be gone by the time of impact, so the callback tests
    // this handle before touching it.
    engine::Ref<engine::Behaviour> targetView(target ? target->ViewComponent() : nullptr);

    auto seq = engine::Tweens::NewSequence();
    if (auto* bars = BarCanvasGroup.Get()) seq.Append(engine::Tweens::Fade(bars, 0, s * 0.05f));
    seq.Append(engine::Tweens::LocalJump(card, up, 200, 1, s * 0.2f))
        .Join(engine::Tweens::Scale(card, engine::Vector3{1.25f, 1.25f, 1}, s * 0.2f))
        .Append(engine::Tweens::Move(card, aim, s * 0.11f))
        .Join(engine::Tweens::Scale(card, engine::Vector3{0, 0, 1}, s * 0.11f))
        .AppendCallback([targetView, target] {
            if (targetView) target->OnGetHit().Invoke();
        })
        .Append(engine::Tweens::LocalMove(card, up, s * 0.19f))
        .Join(engine::Tweens::Scale(card, engine::Vector3{1.15f, 1.15f, 1}, s * 0.19f))
        .Append(engine::Tweens::LocalMove(card, rest, s * 0.1f))
        .Join(engine::Tweens::Scale(card, engine::Vector3::one(), s * 0.1f));
    if (auto* bars = BarCanvasGroup.Get()) seq.Append(engine::Tweens::Fade(bars, 1, s * 0.05f));
    seq.SetTarget(gameObject());
}

void OneCardSquad::GetHitAnimation() {
    const float s = animationSpeed_;
    engine::Ref<OneCardSquad> self(this);
    engine::Transform* card = AttackingCard.Get();
    // Taken before the shake begins, so the last callback can undo any displacement of the card.
    const engine::Vector3 cardRest = card ? card->localPosition : engine::Vector3{};
    auto seq = engine::Tweens::NewSequence();
    seq.AppendInterval(s * 0.05f).AppendCallback([self] {
        if (self && self->hitEffect) engine::Instantiate(self->hitEffect, self->transform());
    });
    if (card) {
        seq.Append(engine::Tweens::ShakeRotation(card, s * 0.3f, engine::Vector3{12, 12, 12}, 10, 90, true))
            .Join(engine::Tweens::PunchScale(card, {-0.1f, -0.1f, 1}, s * 0.2f, 1, 1));
    }
    // Follows the longer of the two joined tweens: 0.05 + 0.3 of the speed factor, 0.875 at 2.5.
    // Without a card it runs right after the hit effect.
    seq.AppendCallback([self, cardRest] {
        if (!self) return;
        if (auto* c = self->AttackingCard.Get()) {
            c->localScale = self->_localScale;
            c->localPosition = cardRest;
        }
        self->transform()->localPosition = self->_localPosition;
    });
    seq.SetTarget(gameObject());
}

// Moves the whole view, unlike the attack, which moves only the inner card. The arrows leave after
// 0.5 of the speed factor, and the full run takes 1.0 of it.
void OneCardSquad::CastSpellAnimation(const std::vector<engine::Transform*>& targets) {
    const float s = animationSpeed_;
    const engine::Vector3 rest = _localPosition;
    const float lift = SquadData() && SquadData()->Army == BattleArmy::PLAYER ? SixthHeight() : -SixthHeight();
    const engine::Vector3 up{rest.x, rest.y + lift, rest.z};
    // Targets may be destroyed during the wind-up, so they are held as handles and the empty ones
    // are skipped at launch.
    std::vector<engine::Ref<engine::Transform>> aims(targets.begin(), targets.end());
    engine::Ref<OneCardSquad> self(this);

    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::LocalJump(transform(), up, 200, 1, s * 0.1f))
        .AppendCallback([self, s] {
            if (!self) return;
            if (auto* particles = self->PS_SpellCast.Get()) {
                // Short animations need faster particles: a speed factor of 2.5 plays them at 1.0,
                // a factor of 1 at 1.75.
                particles->SetPlaySpeed(s > 1.5f ? 1.0f : 1.75f);
                particles->Play();
            }
        })
        .Append(engine::Tweens::PunchScale(transform(), {0.15f, 0.15f, 1}, s * 0.2f, 1, 1))
        .AppendInterval(s * 0.2f)
        .AppendCallback([self, aims, s] {
            if (!self || !self->MagicArrow) return;
            for (const auto& aim : aims) {
                engine::Transform* to = aim.Get();
                if (!to) continue;
                engine::GameObject* arrow = engine::Instantiate(self->MagicArrow, self->SpellPoint.Get());
                if (!arrow) continue;
                arrow->transform()->LookAt(to->position());
                engine::Tweens::Move(arrow->transform(), to->position(), s * 0.15f);
                engine::Ref<engine::GameObject> arrowRef(arrow);
                // The arrow arrives at 0.15 and is removed at 0.18, well within the 0.4 the caster
                // waits before returning. The sequence is bound to the arrow, so ending the view's
                // own tweens leaves it alone.
                engine::Tweens::NewSequence()
                    .AppendInterval(s * 0.18f)
                    .AppendCallback([arrowRef] {
                        if (arrowRef) engine::Object::Destroy(arrowRef.Get());
                    })
                    .SetTarget(arrow);
            }
        })
        .AppendInterval(s * 0.4f)
        .Append(engine::Tweens::LocalMove(transform(), rest, s * 0.1f))
        .AppendCallback([self] {
            if (!self) return;
            if (auto* c = self->AttackingCard.Get()) c->localScale = self->_localScale;
            self->transform()->localPosition = self->_localPosition;
        });
    seq.SetTarget(gameObject());
}

// The flag makes a repeated death event return at once, so only one burn is started.
void OneCardSquad::DeathAnimation() {
    if (_isDead) return;
    const float s = animationSpeed_;
    if (auto* ps = PS_FullRage.Get()) {
        ps->Stop();
        ps->gameObject()->SetActive(false);
    }
    if (auto* ps = PS_Embers.Get()) ps->Play();
    if (auto* g = BarCanvasGroup.Get()) engine::Tweens::Fade(g, 0, s * 0.1f);
    if (auto* g = InfoPanelCanvasGtoup.Get()) engine::Tweens::Fade(g, 0, s * 0.1f);
    if (auto* image = InnerShadow.Get()) engine::Tweens::Fade(image, 0, s * 0.1f);
    if (auto* g = FullCanvasGtoup.Get()) engine::Tweens::Fade(g, 0, 0.1f);
    StartCoroutine(Burning());
    _isDead = true;
}

// Lowers the dissolve value from 1 to 0 at 1.25 per second of frame time, about 0.8 seconds at 60
// frames per second, whatever the animation speed. Without a burn material the loop still serves
// as the delay before the card is hidden.
engine::Task OneCardSquad::Burning() {
    engine::MaterialPtr burn = BurnMat ? BurnMat->Clone() : nullptr;  // each card burns on its own
    if (auto* image = CardSprite.Get()) image->material = burn;
    if (burn) burn->SetFloat("_DissolveAmount", 0);
    float value = 1;
    while (value > 0) {
        if (burn) burn->SetFloat("_DissolveAmount", value);
        co_await engine::WaitSeconds{0.01f};
        value -= 1.25f * engine::Time::deltaTime;
    }
    if (auto* card = AttackingCard.Get()) card->gameObject()->SetActive(false);
    // The view is parked far away rather than destroyed, so it and its squad data stay reachable.
    transform()->SetPosition({10000, 10000, 10000});
    // Makes the far position the resting one; otherwise a hit or spell animation still running
    // would put the dead view back on the board.
    AnchorPosition();
}

}  // namespace Kestrune
