/*
 * Stores an axis-aligned box as centre and half-size and derives its corners on demand, so moving
 * the box changes one field and resizing it the other.
 */
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box.
struct Bounds {
    Vector3 center;
    // Half the size. The constructor and SetSize take the full size and halve it: size 4 is stored
    // as 2.
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    // Each component of min must not exceed that of max, or extents turn negative and Contains
    // finds nothing.
    void SetMinMax(const Vector3& min, const Vector3& max);
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    void Expand(float amount);
    void Expand(const Vector3& amount);

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    bool IntersectRay(const Ray& ray) const;
    // distance: along the ray to the first point inside the box (0 when the origin is inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
    // A point inside the box comes back unchanged, which makes SqrDistance 0 there.
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;
};

inline bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

} // namespace engine
