/*
 * Implements the Vector3 operations that need square roots, trigonometry, Mathf or the full
 * Vector2 type. The larger ones build on the smaller: RotateTowards uses Angle for the turn that
 * remains and Slerp to carry out part of it, and falls back to MoveTowards when a length is near
 * zero. No state is kept between calls, so SmoothDamp relies on its caller to hold the velocity
 * and pass it in again.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

const Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
const Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
const Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
const Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
const Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
const Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
const Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
const Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
const Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
const Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};

Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalize(const Vector3& v)
{
    float mag = v.Magnitude();
    // Lengths up to kEpsilon give zero, so callers must be ready for a result that is not a unit
    // vector.
    if (mag > kEpsilon) return v / mag;
    return zero;
}

Vector3 Vector3::Normalized() const { return Normalize(*this); }
void Vector3::Normalize() { *this = Normalize(*this); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t)
{
    t = Mathf::Clamp01(t);
    float magA = a.Magnitude();
    float magB = b.Magnitude();
    // A near-zero vector has no direction to turn from or to, so the blend is linear.
    if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / magA;
    Vector3 dirB = b / magB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // Removing the part of dirB along dirA leaves the perpendicular part, which spans the plane of
    // rotation together with dirA. Its length is the sine of the angle, so it vanishes for
    // parallel and for opposite directions.
    Vector3 relative = dirB - dirA * dot;
    if (relative.SqrMagnitude() < kEpsilonNormalSqrt) {
        // For the same direction only the length differs, and a linear blend handles that.
        if (dot > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite directions: turn through any axis perpendicular to a.
        Vector3 axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up).Normalized();
        // Cross starts from right unless dirA lies close to the x axis, where that product would
        // nearly vanish, and then uses up.
        relative = axis;
    } else {
        relative.Normalize();
    }
    Vector3 dir = dirA * std::cos(theta) + relative * std::sin(theta);
    // Direction and length are blended separately. From (2, 0, 0) to (0, 4, 0) at t 0.5 the
    // direction turns 45 degrees and the length is 3, giving about (2.12, 2.12, 0).
    return dir * (magA + (magB - magA) * t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    Vector3 to = target - current;
    float sqDist = to.SqrMagnitude();
    // The sign test matters because squaring would make a negative step look like a positive one;
    // a negative step moves away from the target instead.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = std::sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta)
{
    float magCurrent = current.Magnitude();
    float magTarget = target.Magnitude();
    float newMag = Mathf::MoveTowards(magCurrent, magTarget, maxMagnitudeDelta);
    if (magCurrent < kEpsilon || magTarget < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    // Skips the division by a near-zero angle below; the directions already agree, so only the
    // length still has to move.
    if (angle < 1e-6f) return target.Normalized() * newMag;
    // Turns the allowed step into a fraction of the whole angle: 0.5 radians of a 90 degree turn
    // (1.571) gives t of about 0.318. A negative step gives a negative t, which Slerp clamps to 0,
    // so the direction never turns away from the target.
    float t = Mathf::Min(1.0f, maxRadiansDelta / angle);
    Vector3 dir = Slerp(current / magCurrent, target / magTarget, t);
    return dir.Normalized() * newMag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    // With no time elapsed, position and velocity stay as they are, and the division by deltaTime
    // below cannot meet zero.
    if (deltaTime <= 0.0f) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x, the decay of a critically damped spring. With smoothTime 0.5
    // and deltaTime 0.1, x is 0.4 and the result about 0.670.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrMax = maxChange * maxChange;
    float sqrMag = change.SqrMagnitude();
    // Limits speed by shortening the distance the spring sees. At maxSpeed 10 and smoothTime 0.5,
    // a gap of 10 is cut to 5, and clampedTarget then lies 5 away from current.
    if (sqrMag > sqrMax) change = change / std::sqrt(sqrMag) * maxChange;
    Vector3 clampedTarget = current - change;
    // Has to be computed from the incoming velocity, before the next line overwrites it.
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = clampedTarget + (change + temp) * exp;
    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // output was just set to originalTo, so this resets the velocity to zero.
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal)
{
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal)
{
    float sqrMag = Dot(planeNormal, planeNormal);
    // A normal of almost no length defines no plane, so nothing is removed from the vector.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal)
{
    // Unlike Project, this does not divide by the normal's length, so inNormal must be a unit
    // vector.
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    float unsignedAngle = Angle(from, to);
    Vector3 c = Cross(from, to);
    // The axis decides which side counts as positive: right to up around forward gives +90, and
    // around back -90.
    return unsignedAngle * Mathf::Sign(Dot(axis, c));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    float sqrMag = v.SqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b)
{
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

// The bound is on the squared distance, so vectors closer than about 1e-5 are equal. A NaN
// component makes the comparison false.
bool operator==(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

} // namespace engine
