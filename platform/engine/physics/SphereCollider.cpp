/*
 * Builds a world-space sphere from the local one afresh at each query and answers bounds and ray
 * tests from it, so a moved transform needs no update call here.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float value) { m_Radius = std::fabs(value); }

physics_detail::Sphere SphereCollider::WorldSphere() const {
    // The length of column i is the world scale along local axis i: scale (1, 2, 3) and radius 0.5
    // give a radius of 1.5.
    const Matrix4x4& m = sceneObjectPtr()->transformPtr()->localToWorldMatrix();
    float scale = 0.0f;
    for (int i = 0; i < 3; ++i) scale = std::max(scale, Vector3{m(0, i), m(1, i), m(2, i)}.Magnitude());
    return {m.MultiplyPoint3x4(m_Center), m_Radius * scale};
}

Bounds SphereCollider::WorldBounds() const { return physics_detail::SphereBounds(WorldSphere()); }

bool SphereCollider::RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  bool /*hitBackfaces*/, RaycastHit& hit) const {
    physics_detail::RayHit h;
    if (!physics_detail::RaySphere(origin, direction, maxDistance, WorldSphere(), h)) return false;
    hit.distance = h.distance;
    hit.normal = h.normal;
    hit.triangleIndex = -1;
    return true;
}

}  // namespace engine
