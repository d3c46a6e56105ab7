/*
 * Fetches the centre camera anchor once at start and turns its object at each update, or leaves it
 * alone without an anchor.
 */
#include "apps/riding/behaviours/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

void LookAtCamera::Start() { m_Target = ZVSessionManager::Instance().CenterCameraAnchor(); }

void LookAtCamera::Update() {
    if (!m_Target) return;
    transform()->SetForward(transform()->position() - m_Target->position());
}

}  // namespace dirudu
