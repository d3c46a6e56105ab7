#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point where two colliders touch, seen from the receiving collider: the normal points from
// the other collider towards this one; separation is negative while they overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// A collision as the receiving object sees it: the other collider, its rigid body (if any),
// the contacts (none on exit) and, from before the step, the other body's velocity relative to
// this one.
class Collision {
public:
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact at index; an empty contact when out of range.
    ContactPoint GetContact(int index) const;
    // The other rigid body's object, else the other collider's.
    Ref<SceneObject> sceneObject() const;
    Ref<Transform> transform() const;
};

}  // namespace engine
