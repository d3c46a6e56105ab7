/*
 * Casts a ray along the head's forward direction each frame and passes the distance of the last
 * hit to the current renderer, if there is one.
 */
#include "ui/tips/RenderToTargetPlane.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "sdk/core/FocusDistanceRenderer.h"

namespace dirudu {

namespace {
constexpr float kMaxDistance = 100.0f;
}

void RenderToTargetPlane::Update() {
    if (m_HeadTransfrom) {
        const engine::Vector3 forward = m_HeadTransfrom->forward();
        // The hit is measured from the head, not from this start point: with an unscaled head, a
        // surface 2 m past the start counts as 2.3 m away.
        const engine::Vector3 origin = m_HeadTransfrom->position() + forward * MinFocusDistance;
        if (engine::Physics::Raycast(origin, forward, hitResult, kMaxDistance))
            m_FocusPosition = m_HeadTransfrom->InverseTransformPoint(hitResult.point);
    }
    if (FocusDistanceRenderer* renderer = FocusDistanceRenderer::Current()) renderer->SetFocusDistance(m_FocusPosition.Magnitude());
}

}  // namespace dirudu
