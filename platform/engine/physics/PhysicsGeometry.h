#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

// Shapes in world space and the tests between them that the physics world needs.
namespace engine::physics_detail {

struct Obb {
    Vector3 center;
    Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};  // unit
    Vector3 half;                                                      // along each axis
};

struct Sphere {
    Vector3 center;
    float radius = 0.0f;
};

struct Triangle {
    Vector3 a, b, c;
};

// Result of an overlap test of a first shape against a second: moving the first by
// normal * depth separates them. Shapes closer than the margin count as touching (depth < 0).
struct Contact {
    Vector3 normal;
    float depth = 0.0f;
    Vector3 point;
};

struct RayHit {
    float distance = 0.0f;
    Vector3 normal;
};

Bounds ObbBounds(const Obb& box);
Bounds SphereBounds(const Sphere& sphere);
Vector3 ClosestPointOnObb(const Obb& box, const Vector3& point);
Vector3 ClosestPointOnTriangle(const Vector3& point, const Triangle& tri);

// Rays start outside the shape: a ray whose origin is inside a box or sphere does not hit it.
// `direction` is unit length.
bool RayObb(const Vector3& origin, const Vector3& direction, float maxDistance, const Obb& box, RayHit& hit);
bool RaySphere(const Vector3& origin, const Vector3& direction, float maxDistance, const Sphere& sphere,
               RayHit& hit);
// The front face is the one whose normal is Cross(b - a, c - a). A back face is hit only when
// twoSided; its reported normal then faces the ray.
bool RayTriangle(const Vector3& origin, const Vector3& direction, float maxDistance, const Triangle& tri,
                 bool twoSided, RayHit& hit);

bool ObbObb(const Obb& a, const Obb& b, float margin, Contact* contact);
bool SphereObb(const Sphere& s, const Obb& b, float margin, Contact* contact);
bool SphereSphere(const Sphere& a, const Sphere& b, float margin, Contact* contact);
bool ObbTriangle(const Obb& box, const Triangle& tri, float margin, Contact* contact);
bool SphereTriangle(const Sphere& s, const Triangle& tri, float margin, Contact* contact);

}  // namespace engine::physics_detail
