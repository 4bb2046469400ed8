#pragma once
// The fades and tween controls the scene, popup and overlay code uses, in one place. Fades start
// in the next Tweens phase and take their start value then.
#include "engine/object/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Kestrune {

engine::Tween FadeGroup(engine::CanvasGroup* group, float alpha, float seconds);
engine::Tween FadeGraphic(engine::Graphic* graphic, float alpha, float seconds);
engine::Sequence NewSequence();

// Jumps every tween on `target` to its end (its callbacks run).
void CompleteTweens(engine::Object* target);
// Stops every tween on `target` where it stands, without callbacks.
void KillTweens(engine::Object* target);
bool IsTweening(engine::Object* target);

}  // namespace Kestrune
