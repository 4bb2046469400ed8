/*
 * Turns linear progress into eased progress. EvaluateEase settles both ends itself, then picks a
 * curve. Most families are written once as an ease-in, from which Out and InOut derive the other
 * forms by mirroring; bounce and elastic are written as ease-outs and mirrored the other way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    // Four parabolic arcs of falling height.
    constexpr float n = 7.5625f, d = 2.75f;
    // n equals d * d, so this arc reaches exactly 1 at t = 1/d, where the next one takes over. At
    // t = 0.5 the second arc gives 7.5625 * 0.0455² + 0.75, about 0.766.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A sine of period 0.3 swings around 1 while the power of two shrinks it.
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// The second half is the first turned about (0.5, 0.5): InQuad at t = 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
// The power alone would give about 0.001 at t = 0, hence the explicit zero.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InElastic(float t) { return 1 - OutElastic(1 - t); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InQuad(t);
        // Same as Out(InQuad, t), multiplied out. Eased and StepSimple in TweenApply.cpp repeat
        // this formula inline, so all three must change together.
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(InQuart, t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBack, t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(InElastic, t);
    }
    return t;
}

}  // namespace engine
