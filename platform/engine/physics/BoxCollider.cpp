/*
 * Places a local-space box in the world through its object's matrix and answers bounds and ray
 * queries from that. WorldBox is rebuilt on each call, so a moved transform needs no invalidation
 * here.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    m_Size = {std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)};
}

physics_detail::Obb BoxCollider::WorldBox() const {
    const Matrix4x4& m = sceneObjectPtr()->transformPtr()->localToWorldMatrix();
    physics_detail::Obb box;
    box.center = m.MultiplyPoint3x4(m_Center);
    // Each matrix column is a box axis with its scale as length: size 2 under scale 3 gives a half
    // extent of 3.
    for (int i = 0; i < 3; ++i) {
        const Vector3 column{m(0, i), m(1, i), m(2, i)};
        const float length = column.Magnitude();
        // An axis scaled to zero keeps its default direction, which avoids dividing by zero.
        if (length > 1e-12f) box.axis[i] = column / length;
        box.half[i] = length * m_Size[i] * 0.5f;
    }
    return box;
}

Bounds BoxCollider::WorldBounds() const { return physics_detail::ObbBounds(WorldBox()); }

bool BoxCollider::RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance,
                               bool /*hitBackfaces*/, RaycastHit& hit) const {
    // Most rays miss most boxes: rule them out against the enclosing sphere before the box test.
    const Matrix4x4& m = sceneObjectPtr()->transformPtr()->localToWorldMatrix();
    const Vector3 centre = m.MultiplyPoint3x4(m_Center);
    float radius2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float half = m_Size[i] * 0.5f;
        radius2 += Vector3{m(0, i), m(1, i), m(2, i)}.SqrMagnitude() * half * half;
    }
    const Vector3 offset = origin - centre;
    const float b = Vector3::Dot(offset, direction);
    const float c = offset.SqrMagnitude() - radius2;
    // With a unit direction, rejects an outside origin heading away, or a line missing the sphere.
    // From 5 away towards radius 1: b = -5, c = 24, 25 - 24 = 1, kept.
    if ((c > 0.0f && b > 0.0f) || b * b - c < 0.0f) return false;
    physics_detail::RayHit h;
    if (!physics_detail::RayObb(origin, direction, maxDistance, WorldBox(), h)) return false;
    hit.distance = h.distance;
    hit.normal = h.normal;
    hit.triangleIndex = -1;
    return true;
}

}  // namespace engine
