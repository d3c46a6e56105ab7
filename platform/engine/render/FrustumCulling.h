#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;
class Renderer;

// The view frustum of one camera (one eye of the glasses is one camera) as six planes, to pass
// over what lies wholly outside it. A box that touches or crosses a plane counts as inside, so
// culling never takes anything that shows.
class FrustumCulling {
public:
    // From world to clip space (projection × world-to-camera), OpenGL's clip convention.
    explicit FrustumCulling(const Matrix4x4& worldToClip);
    static FrustumCulling ForCamera(const Camera& camera);

    bool Outside(const Bounds& bounds) const;
    // A renderer is passed over only when its bounds are sure to hold what it draws.
    bool Outside(const Renderer& renderer) const;

private:
    // a x + b y + c z + d >= 0 inside.
    std::array<Vector4, 6> m_Planes;
};

} // namespace engine
