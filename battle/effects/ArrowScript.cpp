/*
 * Starts an endless nudge animation on an arrow.
 */
#include "battle/effects/ArrowScript.h"

#include "engine/object/Transform.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

void ArrowScript::Start() {
    // Ends a sequence left from an earlier start, so that two never move the arrow at once.
    PunchSequence.Kill();
    PunchSequence = engine::Tweens::NewSequence();
    engine::RectTransform* arrow = Arrow.Get();
    PunchSequence.Append(engine::Tweens::LocalMoveX(arrow, -100, Duration * 0.5f))
        .Append(engine::Tweens::LocalMoveX(arrow, 0, Duration / 6))
        .SetLoops(-1)
        .SetTarget(gameObject());
}
