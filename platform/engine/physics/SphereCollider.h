#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsGeometry.h"

namespace engine {

// A sphere in the object's local space; its radius scales with the largest axis of the
// transform's world scale, so it stays round.
class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}

    const Vector3& center() const { return m_Center; }
    void SetCenter(const Vector3& value) { m_Center = value; }
    float radius() const { return m_Radius; }
    // Negative radii are taken as their magnitude.
    void SetRadius(float value);

    physics_detail::Sphere WorldSphere() const;
    Bounds WorldBounds() const override;
    bool RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackfaces,
                      RaycastHit& hit) const override;

private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
};

}  // namespace engine
