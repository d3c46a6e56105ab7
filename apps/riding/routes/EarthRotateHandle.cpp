/*
 * Turns a plain globe by hand, borrowing the laser and touch arithmetic of EarthRotation. A press
 * picks the laser and records its starting point, each drag step turns the globe by the movement
 * since the last point, and Update adds the touch pad's turn while the press lasts.
 */
#include "apps/riding/routes/EarthRotateHandle.h"

#include "apps/riding/BicycleModule.h"
#include "apps/riding/routes/EarthRotation.h"
#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

void EarthRotateHandle::Start() { m_CenterCameraAnchor = CacheTransform::headCenter(); }

void EarthRotateHandle::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    isPressed = true;
    // The laser is looked up at each press, so a change of the dominant hand takes effect with the
    // next one.
    if (engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper())
        m_TrackerAncher = anchors->GetAnchor(ZVInput::DomainHand() == ControllerHandEnum::Right ? ControllerAnchorEnum::RightLaserAnchor
                                                                                                 : ControllerAnchorEnum::LeftLaserAnchor);
    EarthRotation::LaserPointOf(m_TrackerAncher, transform()->position(), m_LaserTopPos);
}

void EarthRotateHandle::OnDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!BicycleModule::AnimationComplete) return;
    isDraging = true;
    engine::Vector3 point;
    // Without a usable point the old one is kept, so the next good step turns the globe by the
    // whole movement in between.
    if (!EarthRotation::LaserPointOf(m_TrackerAncher, transform()->position(), point)) return;
    // At the default speed of 300, a sideways move of 0.01 turns the globe by 3 degrees.
    EarthRotation::TurnByLaser(transform(), m_LaserTopPos, point, m_DragSpeed);
    m_LaserTopPos = point;
}

void EarthRotateHandle::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    isPressed = false;
    isDraging = false;
}

void EarthRotateHandle::Update() {
    if (!isPressed) return;
    // Without a camera anchor the head is taken to be at the world origin.
    const engine::Vector3 head = m_CenterCameraAnchor ? m_CenterCameraAnchor->position() : engine::Vector3::zero;
    EarthRotation::TurnByTouch(transform(), head, ZVInput::GetDeltaTouch(), m_TouchSpeed);
}

}  // namespace dirudu
