#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class PhysicsWorld;
struct Contact;
}  // namespace physics_detail

// Base of the physics shapes. A collider takes part in queries and the simulation while it is
// enabled and its object is active in the hierarchy; its layer is its object's layer. Without a
// rigid body on its object or a parent it is static; with one it moves with that body.
// A trigger is passed through by bodies and reports OnTriggerEnter/Stay/Exit instead.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Mesh };

    ~Collider() override;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool value) { m_IsTrigger = value; }

    // World-space bounding box; empty (zero) while the collider is disabled or inactive.
    Bounds bounds() const;
    // The nearest rigid body on the object or its parents; null for a static collider.
    Ref<Rigidbody> attachedRigidbody() const;
    Rigidbody* attachedRigidbodyPtr() const;

    // Casts the ray against this collider alone, whatever its layer or trigger flag.
    // False while the collider is disabled or inactive.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    Shape shape() const { return m_Shape; }
    // Enabled, on an object active in the hierarchy, not being destroyed.
    bool IsLive() const;
    int layer() const;

    // Engine internals: the shape in world space.
    virtual Bounds WorldBounds() const = 0;
    virtual bool RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance,
                              bool hitBackfaces, RaycastHit& hit) const = 0;

protected:
    explicit Collider(Shape shape);
    void OnObjectDestroyed() override;

private:
    Shape m_Shape;
    bool m_Enabled = true;
    bool m_IsTrigger = false;
    physics_detail::PhysicsWorld* m_World = nullptr;
};

}  // namespace engine
