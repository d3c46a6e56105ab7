#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a physics ray hit: the point and surface normal in world space, the distance along the
// ray from its origin, the collider, and for mesh colliders the index of the triangle.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    int triangleIndex = -1;

    // The rigid body the collider is attached to; null for static colliders.
    Ref<Rigidbody> rigidbody() const;
    // The rigid body's transform, else the collider's.
    Ref<Transform> transform() const;
};

}  // namespace engine
