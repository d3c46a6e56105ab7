#include "engine/render/FrustumCulling.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

FrustumCulling::FrustumCulling(const Matrix4x4& m)
{
    // Each side of the clip volume, -w <= x, y, z <= w, is a row of the matrix added to or taken
    // from its last row.
    const Vector4 row[4] = {{m(0, 0), m(0, 1), m(0, 2), m(0, 3)},
                            {m(1, 0), m(1, 1), m(1, 2), m(1, 3)},
                            {m(2, 0), m(2, 1), m(2, 2), m(2, 3)},
                            {m(3, 0), m(3, 1), m(3, 2), m(3, 3)}};
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[axis * 2] = row[3] + row[axis];
        m_Planes[axis * 2 + 1] = row[3] - row[axis];
    }
}

FrustumCulling FrustumCulling::ForCamera(const Camera& camera)
{
    return FrustumCulling(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

bool FrustumCulling::Outside(const Bounds& bounds) const
{
    const Vector3& c = bounds.center;
    const Vector3& e = bounds.extents;
    for (const Vector4& p : m_Planes) {
        // The box's corner furthest along the plane's normal is still behind it.
        const float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < 0.0f) return true;
    }
    return false;
}

} // namespace engine

namespace engine {

bool FrustumCulling::Outside(const Renderer& renderer) const
{
    return renderer.boundsHoldDraws() && Outside(renderer.bounds());
}

} // namespace engine
