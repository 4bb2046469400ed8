/*
 * Starts the tweens of the story pages from each page object's Start, so nothing moves on a page
 * before it is active. The targets are local positions and angles, and an absent object is
 * skipped. Page6 keeps its spear sequence in a field, because the sequence repeats until OnDestroy
 * kills it.
 */
#include "campaign/comics/ComicsPages.h"

#include "engine/tween/Tweens.h"

namespace Kestrune {

void Page2::Start() {
    if (Volf) engine::Tweens::LocalMove(Volf.Get(), Position, Duration);
}

void Page3::Start() {
    if (Arrow) engine::Tweens::LocalMove(Arrow.Get(), ArrowPosition, ArrowDuration);
    if (Skadi) engine::Tweens::LocalMove(Skadi.Get(), SkadiPosition, SkadiDuration);
    if (Loki) engine::Tweens::LocalMove(Loki.Get(), LokiPosition, LokiDuration);
}

void Page4::Start() {
    if (Staff) {
        engine::Tweens::LocalMove(Staff.Get(), PositionStaff, Duration);
        engine::Tweens::LocalRotate(Staff.Get(), RotationStaff, Duration);
    }
    if (Loki) {
        engine::Tweens::LocalMove(Loki.Get(), PositionLoki, Duration);
        engine::Tweens::LocalRotate(Loki.Get(), RotationLoki, Duration);
    }
}

void Page6::Start() { SpearAnimation(); }

void Page6::SpearAnimation() {
    if (!Spear) return;
    SpearSecuence = engine::Tweens::NewSequence();
    // The pause comes first in each round. With the built template's values, 1.5 seconds of pause
    // and 0.5 of punch make a 2 second loop.
    SpearSecuence.AppendInterval(Interval);
    SpearSecuence.Append(engine::Tweens::PunchPosition(Spear.Get(), Position, Duration, 0, 0));
    SpearSecuence.SetLoops(-1);
}

void Page6::UpDownAnimation() {
    if (!Spear) return;
    engine::Tweens::LocalMoveY(Spear.Get(), Position.y, Duration).SetLoops(-1, engine::LoopType::Yoyo);
}

void Page6::SpiralAnimation() {
    if (!Spear) return;
    engine::Tweens::LocalRotate(Spear.Get(), {0, 0, 360}, Duration).SetLoops(-1);
}

void Page6::OnDestroy() {
    if (SpearSecuence.IsActive()) SpearSecuence.Kill();
}

}  // namespace Kestrune
