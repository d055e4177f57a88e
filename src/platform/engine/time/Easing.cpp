#include "platform/engine/time/Easing.h"

#include <cmath>

namespace numerale {
namespace {

using Curve = float (*)(float);

constexpr double kHalfPi = 1.57079632679489661923;
// The InOutBack curve pulls back by the same share of its half as InBack does of its whole.
constexpr float kInOutBackOvershoot = Easing::kBackOvershoot * 1.525f;

float inQuad(float t) { return t * t; }

float inCubic(float t) { return t * t * t; }

// Computed in double: the float cosines of glibc and musl can differ in the last place, while their double
// cosines round to the same float, so the native and the web builds move alike.
float inSine(float t) { return static_cast<float>(1.0 - std::cos(static_cast<double>(t) * kHalfPi)); }

float inBackBy(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

float inBack(float t) { return inBackBy(t, Easing::kBackOvershoot); }

float inBackForInOut(float t) { return inBackBy(t, kInOutBackOvershoot); }

// Four parabolas, each bounce a quarter as high as the one before.
float outBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

// The "In" curve played backwards in time and upside down.
float easeOut(Curve in, float t) { return 1.0f - in(1.0f - t); }

// The "In" curve over the first half and its "Out" mirror over the second, each squeezed to half height.
float easeInOut(Curve in, float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return easeOut(inQuad, t);
        case Ease::InOutQuad:
            return easeInOut(inQuad, t);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return easeOut(inCubic, t);
        case Ease::InOutCubic:
            return easeInOut(inCubic, t);
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return easeOut(inSine, t);
        case Ease::InOutSine:
            return easeInOut(inSine, t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return easeOut(inBack, t);
        case Ease::InOutBack:
            return easeInOut(inBackForInOut, t);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return easeInOut(inBounce, t);
    }
    return t;  // a value outside the enumeration moves linearly
}

}  // namespace

float Easing::apply(Ease ease, float t) {
    // The ends are answered directly: the curves' float arithmetic can miss 0 and 1 there by a rounding step.
    if (std::isnan(t) || t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return eased(ease, t);
}

}  // namespace numerale
