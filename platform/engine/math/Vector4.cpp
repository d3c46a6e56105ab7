/*
 * Implements the Vector4 conversions, along with the operations that need a square root or Mathf.
 * All four components take part equally, so w counts towards length, distance and equality. Both
 * member forms of normalising go through the static Normalize, which keeps the near-zero rule in
 * one place.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

const Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
const Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
const Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
const Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                        Mathf::NegativeInfinity};

Vector4::Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
Vector4::Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
// Discards w without dividing by it, so a homogeneous point needs its perspective divide done
// beforehand.
Vector4::operator Vector3() const { return {x, y, z}; }
Vector4::operator Vector2() const { return {x, y}; }

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector4 Vector4::Normalize(const Vector4& v)
{
    float mag = v.Magnitude();
    // The length includes w, so x, y and z alone form a unit vector only when w is 0.
    if (mag > kEpsilon) return v / mag;
    return zero;
}

Vector4 Vector4::Normalized() const { return Normalize(*this); }
void Vector4::Normalize() { *this = Normalize(*this); }

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    Vector4 to = target - current;
    float sqDist = to.SqrMagnitude();
    // Returns the target itself when it is within reach, which avoids both overshoot and a
    // division by zero. A negative step skips the distance test and moves away.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b)
{
    float sqrMag = Dot(b, b);
    // Guards the division below, as a near-zero b gives no direction to project on.
    if (sqrMag < Mathf::Epsilon) return zero;
    return b * (Dot(a, b) / sqrMag);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b)
{
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

// Tolerates a distance of about 1e-5 across all four components together, not for each one.
bool operator==(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

} // namespace engine
