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
    for (int i = 0; i < 3; ++i) {
        const Vector3 column{m(0, i), m(1, i), m(2, i)};
        const float length = column.Magnitude();
        if (length > 1e-12f) box.axis[i] = column / length;
        box.half[i] = length * m_Size[i] * 0.5f;
    }
    return box;
}

Bounds BoxCollider::WorldBounds() const { return physics_detail::ObbBounds(WorldBox()); }

bool BoxCollider::RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance,
                               bool /*hitBackfaces*/, RaycastHit& hit) const {
    physics_detail::RayHit h;
    if (!physics_detail::RayObb(origin, direction, maxDistance, WorldBox(), h)) return false;
    hit.distance = h.distance;
    hit.normal = h.normal;
    hit.triangleIndex = -1;
    return true;
}

}  // namespace engine
