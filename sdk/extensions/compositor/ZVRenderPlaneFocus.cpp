/*
 * Casts a ray from the head anchor on each update and, on a hit, hands the renderer the length of
 * the hit point in head space as its focus distance.
 */
#include "sdk/extensions/compositor/ZVRenderPlaneFocus.h"

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/rendering/ZVRenderer.h"

namespace dirudu {

void ZVRenderPlaneFocus::Start() { m_Head = ZVSessionManager::Instance().CenterCameraAnchor(); }

void ZVRenderPlaneFocus::Update() {
    // The anchor is fetched once, in Start; while it is null no ray is cast.
    if (!m_Head) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(m_Head->position(), m_Head->forward()), hit, kMaxDistance)) return;
    m_FocusPosition = m_Head->InverseTransformPoint(hit.point);
    if (auto* renderer = dynamic_cast<ZVRenderer*>(ZVSessionManager::Instance().ZVRenderer()))
        renderer->SetFocusDistance(m_FocusPosition.Magnitude());
}

}  // namespace dirudu
