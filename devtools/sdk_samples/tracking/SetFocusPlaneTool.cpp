/*
 * Casts a ray from the head along its gaze each frame and gives the hit's distance to the current
 * focus target.
 */
#include "devtools/sdk_samples/tracking/SetFocusPlaneTool.h"

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/rendering/FocusDistanceTarget.h"

namespace dirudu {

void SetFocusPlaneTool::Update() {
    // Looked up again each frame until the session has an anchor, then kept.
    if (!m_HeadTransfrom) m_HeadTransfrom = ZVSessionManager::Instance().CenterCameraAnchor();
    if (!m_HeadTransfrom) return;
    if (!engine::Physics::Raycast(engine::Ray(m_HeadTransfrom->position(), m_HeadTransfrom->forward()), hitResult, MaxDistance))
        return;
    // In head space the vector's length is the distance from the head: with an unscaled head, a
    // hit 2 m ahead gives about (0, 0, 2), so 2.
    m_FocusPosition = m_HeadTransfrom->InverseTransformPoint(hitResult.point);
    if (FocusDistanceTarget* target = FocusDistanceTarget::Current()) target->SetFocusDistance(m_FocusPosition.Magnitude());
}

}  // namespace dirudu
