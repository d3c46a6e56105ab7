/*
 * Casts a ray from the head each frame, passes the highlight from item to item and sets the stereo
 * focus distance from the hit, then measures the time since the previous update. Without a head
 * anchor at Start only the timing runs.
 */
#include "devtools/sdk_samples/display/FocusManager.h"

#include <string>

#include "devtools/sdk_samples/display/FocusItem.h"
#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/rendering/FocusDistanceTarget.h"

namespace dirudu {

void FocusManager::Start() {
    m_HeadTransfrom = ZVSessionManager::Instance().CenterCameraAnchor();
    stopwatch = std::chrono::steady_clock::now();
}

void FocusManager::Update() {
    if (m_HeadTransfrom) {
        const engine::Ray gaze(m_HeadTransfrom->position(), m_HeadTransfrom->forward());
        if (engine::Physics::Raycast(gaze, hitResult, MaxDistance)) {
            // In the head's space the vector's length is the viewing distance: a hit 2 m straight
            // ahead gives (0, 0, 2) and a focus distance of 2.
            m_FocusPosition = m_HeadTransfrom->InverseTransformPoint(hitResult.point);
            const engine::Ref<FocusItem> item = hitResult.collider ? hitResult.collider->GetComponent<FocusItem>() : nullptr;
            if (item && item != m_CurrentFocusItem) {
                // The old item is left before the new one is entered, so two frames are never lit
                // together.
                if (m_CurrentFocusItem) m_CurrentFocusItem->OnOut();
                m_CurrentFocusItem = item;
                item->OnEnter();
            }
            if (FocusDistanceTarget* target = FocusDistanceTarget::Current())
                target->SetFocusDistance(m_FocusPosition.Magnitude());
        } else if (m_CurrentFocusItem) {
            m_CurrentFocusItem->OnOut();
            m_CurrentFocusItem = {};
        }
    }
    const auto now = std::chrono::steady_clock::now();
    // Whole milliseconds, rounded down: 19.9 counts as 19 and is not logged as slow.
    const long long elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - stopwatch).count();
    if (engine::Time::frameCount() % 100 == 0 || elapsed >= 20)
        engine::Debug::Log("time cost a frame:" + std::to_string(elapsed));
    stopwatch = now;
}

}  // namespace dirudu
