/*
 * Turns linear progress into eased progress. Evaluate cleans its input, settles the Back overshoot
 * and picks a curve; the helpers above it assume t is already within 0 to 1. The Flash eases work
 * in two steps, bending t with a quadratic curve and then feeding it to a triangle wave.
 */
#include "tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InQuadOf(float t) { return t * t; }
float OutQuadOf(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
float InOutQuadOf(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }

float InPow(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPow(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// The factor 2^(p-1) makes the halves meet at 0.5: for power 3 at t = 0.5, 4 * 0.125 = 0.5 from
// either side.
float InOutPow(float t, int power) {
    const float p = static_cast<float>(power);
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p)
                    : 1.0f - std::pow(2.0f, p - 1.0f) * std::pow(1.0f - t, p);
}

// The bare power gives 2^-10, about 0.001, at t = 0, so the start is pinned to an exact 0.
// OutExpoOf pins its end for the same reason.
float InExpoOf(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float OutExpoOf(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpoOf(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Both exponents are 0 at t = 0.5, so each branch gives 0.5 there.
    return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}

// Dips below 0 before rising: with s = 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about
// -0.088. OutBackOf mirrors this and reaches about 1.088 at the same t.
float InBackOf(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBackOf(float t, float s) {
    const float u = t - 1.0f;
    return 1.0f + u * u * ((s + 1.0f) * u + s);
}
float InOutBackOf(float t, float s) {
    const float s2 = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((s2 + 1.0f) * u - s2);
    }
    // Here u runs from -1 to 0. At t = 0.5 the bracket is 1 + 2 - 2, so the result is 0.5, where
    // the first half ends.
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
}

// A triangle wave of an odd number of swings: up, down, up, ... ending at 1.
float Swings(float t, float parameter) {
    // A negative parameter takes the default; others are rounded, raised to at least 1 and made
    // odd, so 0 gives 1 and 4 gives 5. An even count would finish on a downward swing, at 0.
    int count = parameter < 0.0f ? kDefaultFlashCount : static_cast<int>(std::lround(parameter));
    if (count < 1) count = 1;
    if (count % 2 == 0) ++count;
    if (t >= 1.0f) return 1.0f;
    const float scaled = t * static_cast<float>(count);
    const int segment = static_cast<int>(std::floor(scaled));
    const float local = scaled - static_cast<float>(segment);
    // Even segments rise and odd ones fall. With 3 swings, t = 0.2 gives 0.6 on the way up, and t
    // = 0.4 scales to 1.2, segment 1, giving 0.8 on the way down.
    return segment % 2 == 0 ? local : 1.0f - local;
}

}  // namespace

float Evaluate(Ease ease, float t, float parameter) {
    // Must precede the clamp, which lets NaN through; Swings would then convert it to int, which
    // is undefined.
    if (std::isnan(t)) t = 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    // An explicit 0 is kept and means no overshoot. The Flash cases pass the raw parameter
    // instead, because Swings has its own default.
    const float overshoot = parameter < 0.0f ? kDefaultBackOvershoot : parameter;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InQuadOf(t);
        case Ease::Unset:
        case Ease::OutQuad: return OutQuadOf(t);
        case Ease::InOutQuad: return InOutQuadOf(t);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InExpo: return InExpoOf(t);
        case Ease::OutExpo: return OutExpoOf(t);
        case Ease::InOutExpo: return InOutExpoOf(t);
        // The Back formulas add and subtract s at this end, where rounding could miss the exact
        // value, so it is returned directly.
        case Ease::InBack: return t >= 1.0f ? 1.0f : InBackOf(t, overshoot);
        case Ease::OutBack: return t <= 0.0f ? 0.0f : OutBackOf(t, overshoot);
        case Ease::InOutBack: return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : InOutBackOf(t, overshoot));
        case Ease::Flash: return Swings(t, parameter);
        case Ease::InFlash: return Swings(InQuadOf(t), parameter);
        case Ease::OutFlash: return Swings(OutQuadOf(t), parameter);
        case Ease::InOutFlash: return Swings(InOutQuadOf(t), parameter);
    }
    // Reached only by a value that is no enumerator; progress then stays linear.
    return t;
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Unset: return "Unset";
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::Flash: return "Flash";
        case Ease::InFlash: return "InFlash";
        case Ease::OutFlash: return "OutFlash";
        case Ease::InOutFlash: return "InOutFlash";
    }
    return "Unknown";
}

}  // namespace tween
