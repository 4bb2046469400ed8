/*
 * Forwards fades, sequences and tween controls to the engine's Tweens, so calling code depends on
 * these few functions only. The fades pass their target on unchecked, while the controls accept
 * null.
 */
#include "core/controller/UiFade.h"

#include "engine/tween/Tweens.h"

namespace Kestrune {

engine::Tween FadeGroup(engine::CanvasGroup* group, float alpha, float seconds) {
    return engine::Tweens::Fade(group, alpha, seconds);
}

engine::Tween FadeGraphic(engine::Graphic* graphic, float alpha, float seconds) {
    return engine::Tweens::Fade(graphic, alpha, seconds);
}

engine::Sequence NewSequence() { return engine::Tweens::NewSequence(); }

void CompleteTweens(engine::Object* target) {
    if (target) engine::Tweens::Complete(target);
}

void KillTweens(engine::Object* target) {
    if (target) engine::Tweens::Kill(target);
}

// A null target counts as not tweening.
bool IsTweening(engine::Object* target) { return target && engine::Tweens::IsTweening(target); }

}  // namespace Kestrune
