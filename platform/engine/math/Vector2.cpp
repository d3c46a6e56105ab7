/*
 * Implements the Vector2 operations that need square roots, trigonometry, Mathf or the full
 * Vector3 type. Results are returned by value, except that Normalize changes its own vector and
 * SmoothDamp writes the velocity back through its reference. Lengths too small to divide by are
 * caught before the division and get a fixed result.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

// Literal arguments to a constexpr constructor make these constant-initialised, so static
// initialisers elsewhere can already read them.
const Vector2 Vector2::zero{0.0f, 0.0f};
const Vector2 Vector2::one{1.0f, 1.0f};
const Vector2 Vector2::up{0.0f, 1.0f};
const Vector2 Vector2::down{0.0f, -1.0f};
const Vector2 Vector2::left{-1.0f, 0.0f};
const Vector2 Vector2::right{1.0f, 0.0f};
const Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
const Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const
{
    Vector2 v = *this;
    v.Normalize();
    return v;
}

void Vector2::Normalize()
{
    float mag = Magnitude();
    // A vector no longer than kEpsilon has no reliable direction and becomes zero instead of being
    // divided by a tiny length.
    if (mag > kEpsilon) *this /= mag;
    else *this = zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    Vector2 to = target - current;
    float sqDist = to.SqrMagnitude();
    // Squaring loses the sign, so a negative step is excluded here and moves away from the target
    // below. Equal points return early, which avoids dividing by zero. From (0, 0) to (3, 4) with
    // step 2, 25 exceeds 4 and the result is (1.2, 1.6).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = std::sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    // Runs the Vector3 version with z at 0 throughout, so dropping z afterwards loses nothing.
    Vector3 velocity(currentVelocity);
    Vector3 result = Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = Vector2(velocity);
    return Vector2(result);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal)
{
    // Correct only for a unit normal: (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

float Vector2::Angle(const Vector2& from, const Vector2& to)
{
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to)
{
    // The 2D cross product gives the turn direction: right to up is 1, so the angle is +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength)
{
    float sqrMag = v.SqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

bool operator==(const Vector2& a, const Vector2& b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

} // namespace engine
