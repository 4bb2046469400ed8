#pragma once
// Easing curves: map linear progress t in 0..1 to eased progress (0 at 0, 1 at 1; Back and
// Elastic overshoot in between). Tweens use OutQuad unless told otherwise.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

float EvaluateEase(Ease ease, float t);

}  // namespace engine
