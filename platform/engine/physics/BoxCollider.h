#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsGeometry.h"

namespace engine {

// A box in the object's local space (centre and size), turned and scaled with the transform.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}

    const Vector3& center() const { return m_Center; }
    void SetCenter(const Vector3& value) { m_Center = value; }
    const Vector3& size() const { return m_Size; }
    // Negative components are taken as their magnitude.
    void SetSize(const Vector3& value);

    physics_detail::Obb WorldBox() const;
    Bounds WorldBounds() const override;
    bool RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackfaces,
                      RaycastHit& hit) const override;

private:
    Vector3 m_Center;
    Vector3 m_Size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
