/*
 * Implements growing, containment, overlap, ray and distance queries for an axis-aligned box kept
 * as centre and half-size. The queries first derive the two corners and then work on each axis
 * alone; Encapsulate turns the new corners back into centre and half-size through SetMinMax.
 * Touching counts as inside or overlapping throughout.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    // Extents come first because the centre is built from them: corners 2 and 6 give extents 2,
    // then centre 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& bounds)
{
    // Two opposite corners are enough, since the minimum and maximum are taken per axis.
    Encapsulate(bounds.center - bounds.extents);
    Encapsulate(bounds.center + bounds.extents);
}

// The amount is added to the full size, so Expand(2) moves each face out by 1.
void Bounds::Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::Contains(const Vector3& p) const
{
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const
{
    Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::IntersectRay(const Ray& ray) const
{
    float d = 0.0f;
    return IntersectRay(ray, d);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    // Slab test.
    double tMin = -INFINITY, tMax = INFINITY;
    Vector3 lo = Min(), hi = Max();
    for (int axis = 0; axis < 3; ++axis) {
        double o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them, and dividing by d would blow
        // up. It misses if it starts outside them; otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12) {
            if (o < lo[axis] || o > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        double t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        // A negative direction meets the upper face first, so the two crossings are put in order.
        if (t1 > t2) std::swap(t1, t2);
        // Keeps the latest entry and the earliest exit: intervals 1..3 and 2..5 leave 2..3.
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
    }
    // An exit before the entry is a miss; a negative exit puts the whole box behind the origin.
    if (tMax < tMin || tMax < 0.0) {
        distance = 0.0f;
        return false;
    }
    distance = static_cast<float>(std::max(tMin, 0.0));
    return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const
{
    Vector3 lo = Min(), hi = Max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

} // namespace engine
