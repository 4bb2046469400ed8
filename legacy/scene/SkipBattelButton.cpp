/*
 * Gates the three pointer handlers on one flag, active, which SetEnabled writes together with the
 * opposite visibility of the disabled sprite. StandartPlayer keeps a single static instance:
 * Instance creates and records it on demand, and Initialize claims the free place or gives way to
 * the holder.
 */
#include "legacy/scene/SkipBattelButton.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {

void SkipBattelButton::SetEnabled(bool enabled) {
    if (auto* s = disabledSprite.Get()) s->gameObject()->SetActive(!enabled);
    active = enabled;
}

void SkipBattelButton::OnPointerEnter(engine::PointerEventData&) {
    if (!active) return;
    for (auto* s : {shineSprite.Get(), hoverSprite.Get()})
        if (s) {
            engine::Tweens::Kill(s);
            engine::Tweens::Fade(s, 1, 0.4f);
        }
}

void SkipBattelButton::OnPointerExit(engine::PointerEventData&) {
    if (!active) return;
    for (auto* s : {shineSprite.Get(), hoverSprite.Get()})
        if (s) engine::Tweens::Fade(s, 0, 0.2f);
}

void SkipBattelButton::OnPointerDown(engine::PointerEventData&) {
    if (!active) return;
    for (auto* s : {shineSprite.Get(), hoverSprite.Get()})
        if (s) {
            // The running fade is stopped first, or it would go on writing alpha over the 0 set
            // next.
            engine::Tweens::Kill(s);
            s->SetAlpha(0);
        }
    SetEnabled(false);
}

StandartPlayer* StandartPlayer::Instance() {
    if (auto* p = instance_.Get()) return p;
    auto* player = engine::GameObject::Create("BattlePlayer")->AddComponent<StandartPlayer>();
    instance_ = player;
    return player;
}

void StandartPlayer::Initialize() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

}  // namespace Kestrune
