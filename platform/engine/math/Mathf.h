/*
 * Collects stateless scalar functions and constants as static members, so no instance is needed.
 * The one-line choices such as Sign, Abs, Min and Max are defined in place and the others in the
 * source file. The angle helpers take degrees, but the trigonometric functions pass straight to
 * the standard library and work in radians; Deg2Rad and Rad2Deg convert between the two.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers with the engine's conventions: degrees in the API, Sign(0) == 1,
// Round with round-half-even.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the spacing of floats around 1: 1 + Epsilon is still 1. As
    // a tolerance for ordinary values it is too small; Approximately scales its own.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    // Arguments must be all int or all float, since a mixed call is ambiguous between the two
    // overloads.
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The signed shortest turn, above -180 and up to 180: from 10 to 350 it is -20.
    static float DeltaAngle(float current, float target);
    // Critically damped spring towards target; deltaTime is the frame step.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // The caller keeps currentVelocity between calls and passes the same variable for the same
    // motion, as it carries the spring's state from frame to frame.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static float SmoothStep(float from, float to, float t);
    // Wraps t into 0..length, negative t included.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Round(float f);
    static int RoundToInt(float f);
    static float Floor(float f);
    static int FloorToInt(float f);
    static float Ceil(float f);
    static int CeilToInt(float f);

    static float Pow(float f, float p);
    static float Sqrt(float f);
    static float Exp(float f);
    static float Log(float f);
    static float Log(float f, float p);
    static float Log10(float f);
    // Takes radians: a quarter turn is Sin(90 * Deg2Rad).
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    static float Abs(float f) { return f < 0.0f ? -f : f; }
    // The lowest int must not be passed, because its negation overflows.
    static int Abs(int v) { return v < 0 ? -v : v; }
    // If either argument is NaN the comparison is false and b is returned, so the order of
    // arguments matters then.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Called with braces, as in Min({a, b, c}); an empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);

    // The smallest power of two not below value; 0 for zero or a negative value.
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
    static bool IsPowerOfTwo(int value);

    // Undoes LinearToGammaSpace, up to rounding, for values from 0 up.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};

} // namespace engine
