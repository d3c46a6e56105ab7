/*
 * Creates, blends and converts rotations stored as quaternions. Most factories end in unit length,
 * which the vector product and Angle rely on but do not check. Since q and -q are the same
 * rotation, comparison, Angle and the blends look at the sign or size of the dot product first.
 * Input without a usable direction or length gives the identity instead of NaN.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"
#include "engine/math/RotationOfBasis.h"

#include <cmath>

namespace engine {

const Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

namespace {

// Wraps into [0, 360). fmod keeps the sign of its input, hence the added turn.
float NormalizeAngle(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a < 0.0) a += 360.0;
    float f = static_cast<float>(a);
    // A tiny negative such as -1e-10 becomes just under 360 in double and rounds to 360.0f, so it
    // has to be wrapped once more.
    if (f >= 360.0f) f -= 360.0f;
    return f;
}

} // namespace

// The right-hand rotation acts first, as with matrices.
Quaternion operator*(const Quaternion& l, const Quaternion& r)
{
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

// Gives q * v * inverse(q) through two cross products; this short form holds only for a unit
// quaternion.
Vector3 operator*(const Quaternion& q, const Vector3& v)
{
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

bool operator==(const Quaternion& a, const Quaternion& b)
{
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - Quaternion::kEpsilon;
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    double hx = x * Mathf::Deg2Rad * 0.5, hy = y * Mathf::Deg2Rad * 0.5, hz = z * Mathf::Deg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz: z first, then x, then y.
    double qw = cy * cx * cz + sy * sx * sz;
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

// Reads the angles from elements of the equivalent matrix. m12 is -sin x, and the other four each
// carry a factor cos x, which atan2 cancels. asin keeps x within 90 degrees of zero, so x = -30 is
// returned as 330 and x = 120 comes back as an equivalent triple.
Vector3 Quaternion::EulerAngles() const
{
    Quaternion q = Normalize(*this);
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    double m12 = 2.0 * (qy * qz - qw * qx);
    double sinX = -m12;
    double ex, ey, ez;
    // Near x = 90 or -90 degrees cos x vanishes and both atan2 calls would work on rounding noise.
    if (std::fabs(sinX) < 0.9999999) {
        ex = std::asin(sinX);
        double m02 = 2.0 * (qx * qz + qw * qy);
        double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        double m10 = 2.0 * (qx * qy + qw * qz);
        double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all in y.
        ex = sinX > 0.0 ? Mathf::PI * 0.5 : -Mathf::PI * 0.5;
        double m20 = 2.0 * (qx * qz - qw * qy);
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        // With z taken as 0, m20 is -sin y and m00 is cos y.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {NormalizeAngle(ex * toDeg), NormalizeAngle(ey * toDeg), NormalizeAngle(ez * toDeg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis)
{
    float sqrMag = axis.SqrMagnitude();
    if (sqrMag < 1e-12f) return identity;
    Vector3 n = axis / std::sqrt(sqrMag);
    double half = angle * Mathf::Deg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    Quaternion q = Normalize(*this);
    // Rounding can leave w slightly beyond 1, where acos returns NaN. A negative w gives an angle
    // above 180: w = -0.5 reads as 240 degrees.
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
    // With almost no turn the axis is undefined, so a fixed unit axis is returned.
    if (s < 1e-6f) axis = Vector3::right;
    else axis = Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    if (forward.SqrMagnitude() < 1e-12f) return identity;
    Vector3 f = forward.Normalized();
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-12f) return identity;
    r.Normalize();
    // Replaces up by the part of it perpendicular to f, because RotationOfBasis needs
    // perpendicular unit axes.
    Vector3 u = Vector3::Cross(f, r);
    return RotationOfBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    if (from.SqrMagnitude() < 1e-12f || to.SqrMagnitude() < 1e-12f) return identity;
    Vector3 f = from.Normalized();
    Vector3 t = to.Normalized();
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // For opposite vectors the cross product vanishes, but a half turn about any perpendicular
        // axis will do. If f lies along x the first choice vanishes too, so up is tried.
        Vector3 axis = Vector3::Cross(Vector3::right, f);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // s is twice the cosine of half the angle and c has the length of its sine, so c / s has the
    // length of the half-angle sine. At 90 degrees d = 0, s = 1.4142 and w = 0.7071.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is capped, so a
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    Quaternion qa = Normalize(a);
    Quaternion qb = Normalize(b);
    double d = Dot(qa, qb);
    if (d < 0.0) { // take the short way round
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        d = -d;
    }
    double wa, wb;
    // sinTheta is close to zero here, so plain linear weights replace the division; Normalize
    // corrects the length.
    if (d > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    auto blend = [&](float va, float vb) { return static_cast<float>(wa * va + wb * vb); };
    return Normalize({blend(qa.x, qb.x), blend(qa.y, qb.y), blend(qa.z, qb.z), blend(qa.w, qb.w)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Follows the same arc as the spherical blend but at an uneven speed, and saves the trigonometry.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float s = 1.0f - t;
    return Normalize({a.x * s + b.x * sign * t, a.y * s + b.y * sign * t, a.z * s + b.z * sign * t,
                      a.w * s + b.w * sign * t});
}

// The columns must be perpendicular unit vectors forming a right-handed set. Each branch solves
// first for a component that is far from zero and divides by it. A half turn about x has trace -1,
// so the second branch runs: s = 4, qx = 1 and qw = 0.
Quaternion RotationOfBasis(const Vector3& c0, const Vector3& c1, const Vector3& c2)
{
    double m00 = c0.x, m10 = c0.y, m20 = c0.z;
    double m01 = c1.x, m11 = c1.y, m21 = c1.z;
    double m02 = c2.x, m12 = c2.y, m22 = c2.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        double s = 0.5 / std::sqrt(trace + 1.0);
        qw = 0.25 / s;
        qx = (m21 - m12) * s;
        qy = (m02 - m20) * s;
        qz = (m10 - m01) * s;
    } else if (m00 > m11 && m00 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

// Dividing by the squared length makes this correct for quaternions that are not unit length.
Quaternion Quaternion::Inverse(const Quaternion& q)
{
    float n = Dot(q, q);
    if (n < 1e-20f) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q)
{
    float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-20f) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Uses the same threshold as operator==, roughly 0.16 degrees, so equal unit rotations report
    // 0 and RotateTowards then returns its target exactly.
    if (d > 1.0f - kEpsilon) return 0.0f;
    return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

} // namespace engine
