/*
 * Builds planes as a unit normal plus an offset and answers side, projection and ray queries from
 * the signed distance to them. That distance is a true length only while the normal has unit
 * length, so the constructors and setters normalise it.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) { SetNormalAndPosition(inNormal, inPoint); }

// Here d is stored unscaled, so it must already belong to the unit normal.
Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint)
{
    normal = inNormal.Normalized();
    distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c)
{
    normal = Vector3::Cross(b - a, c - a).Normalized();
    distance = -Vector3::Dot(normal, a);
}

Plane Plane::Flipped() const
{
    Plane p = *this;
    p.Flip();
    return p;
}

bool Plane::SameSide(const Vector3& a, const Vector3& b) const
{
    float da = GetDistanceToPoint(a);
    float db = GetDistanceToPoint(b);
    // A point exactly on the plane counts with the negative side.
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const
{
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    float vdot = Vector3::Dot(ray.direction, normal);
    // From height 5 straight down onto the plane y = 0, ndot and vdot are -5 and -1, so enter is
    // 5.
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

} // namespace engine
