/*
 * Implements the scalar maths shared by the colour and bounds code: clamping, interpolation, angle
 * handling, spring smoothing, rounding, powers of two and the gamma curves. The functions keep no
 * state; SmoothDamp changes only the velocity its caller passes in. Several build on each other:
 * the angle functions wrap through Repeat, which itself relies on Clamp.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

float Mathf::Clamp(float value, float min, float max)
{
    // A NaN fails both comparisons and is returned as it is.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value)
{
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 7.5 gives 0.25.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t)
{
    float delta = Repeat(b - a, 360.0f);
    // More than half a turn is shorter the other way: 10 to 350 is 340, taken as -20. The result
    // is not wrapped, so 350 to 10 ends at 370.
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    // Returning target itself ends the motion exactly there, without overshoot. A negative
    // maxDelta moves away from it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    float delta = DeltaAngle(current, target);
    // Within reach, the caller's own target is returned, not its unwrapped equivalent: from 350 to
    // 10, a step of 30 gives 10 and a step of 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // With no time elapsed nothing moves and the velocity is kept; this also protects the division
    // by deltaTime below.
    if (deltaTime <= 0.0f) return current;
    // The lower limit keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of e^-x: for x = 1 it gives 1 / 2.715, about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits how far ahead the spring looks, and so its speed: maxSpeed 10 and smoothTime 0.5
    // allow a gap of 5. The target is then moved to match, which is why originalTo was saved
    // first.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // Output equals originalTo here, so the velocity becomes 0 and the spring rests.
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime)
{
    // Replaces the target by its equivalent nearest to current, 10 by 370 when current is 350, so
    // the spring takes the short way round.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends: t = 0.25 gives 0.15625 and 0.5 stays 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length)
{
    // The floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp
    // catches rounding just outside the range. Length must be positive.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    // Folds the second half of the doubled period back: t = 5 with length 3 gives 3 - |5 - 3| = 1.
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b)
{
    // The tolerance is a millionth of the larger magnitude; the tiny constant lets 0 equal 0 under
    // the strict comparison. Hence 0 and 1e-7 are not approximately equal.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f)
{
    // Round half to even, independent of the floating-point rounding mode.
    double d = f;
    double lower = std::floor(d);
    double diff = d - lower;
    if (diff > 0.5) return static_cast<float>(lower + 1.0);
    if (diff < 0.5) return static_cast<float>(lower);
    // An exact half goes to the even neighbour: 2.5 to 2, 3.5 to 4, and -2.5, whose floor is -3,
    // to -2.
    return static_cast<float>(std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0);
}

int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
// The floor matters below zero: -0.5 gives -1, where a bare cast would give 0. The result must fit
// an int.
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
float Mathf::Ceil(float f) { return std::ceil(f); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Exp(float f) { return std::exp(f); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float p) { return std::log(f) / std::log(p); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float f) { return std::sin(f); }
float Mathf::Cos(float f) { return std::cos(f); }
float Mathf::Tan(float f) { return std::tan(f); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

float Mathf::Min(std::initializer_list<float> values)
{
    // An empty list gives 0, and the first element is not read.
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
}

float Mathf::Max(std::initializer_list<float> values)
{
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}

int Mathf::NextPowerOfTwo(int value)
{
    if (value <= 0) return 0;
    // Subtracting 1 first keeps an exact power as it is. The shifts then copy the top bit into all
    // lower ones: 5 becomes 4 (100), then 7 (111), and adding 1 gives 8.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value)
{
    if (value <= 0) return 0;
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    if (next <= 0) return prev; // overflow above 2^30
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
    return (next - value) <= (value - prev) ? next : prev;
}

// A power of two has one bit set, so clearing the lowest leaves nothing: 8 & 7 is 0, but 6 & 5 is
// 4.
bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

float Mathf::GammaToLinearSpace(float value)
{
    // The sRGB curve: a straight line near zero, which negative values follow too, then a power.
    // From 1 upwards a plain 2.2 power takes over; both meet at 1.
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
    return std::pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value)
{
    // Negative input becomes 0, so it does not survive a round trip with GammaToLinearSpace.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return value * 12.92f;
    if (value < 1.0f) return 1.055f * std::pow(value, 0.4166667f) - 0.055f;
    return std::pow(value, 0.45454545f);
}

} // namespace engine
