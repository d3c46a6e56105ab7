/*
 * Each frame finds the screen under the pointer, updates the hover, and then advances a press
 * through touch down, moves or scrolling, and touch up. The hit comes from the event centre's
 * current raycaster or, when that is not casting, from the gaze; the hand matters only for the
 * trigger. A press stays bound to the screen where it began until it ends.
 */
#include "sdk/input/interaction/NativeAppRaycastHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/NativeAppInput.h"
#include "sdk/input/interaction/ScreenTouch.h"
#include "sdk/input/pointer/GazeHitTestRaycaster.h"

namespace dirudu {

engine::RaycastResult NativeAppRaycastHandler::CurrentHit() const {
    const engine::Ref<ZVPointerRaycaster> pointer = ZVEventCenter::GetRaycaster();
    if (pointer && pointer->isActiveAndEnabled()) return pointer->FirstRaycastResult();
    if (!m_GazeHitTest) return engine::RaycastResult();
    // An inactive pointer still supplies its mask and distances, so the gaze can hit only what
    // that pointer could. They are copied on each call because both hands share this raycaster.
    if (pointer) {
        m_GazeHitTest->m_MaskType = pointer->m_MaskType;
        m_GazeHitTest->m_Mask = pointer->m_Mask;
        m_GazeHitTest->SetNearDistance(pointer->NearDistance());
        m_GazeHitTest->SetFarDistance(pointer->FarDistance());
    }
    m_GazeHitTest->Raycast();
    return m_GazeHitTest->FirstRaycastResult();
}

void NativeAppRaycastHandler::Update() {
    const engine::RaycastResult hit = CurrentHit();
    engine::Ref<ScreenTouch> under;
    if (hit.isValid()) under = hit.gameObject->GetComponent<ScreenTouch>();
    HoverStep(under, hit.worldPosition);
    TouchStep(under, hit.worldPosition);
}

void NativeAppRaycastHandler::HoverStep(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point) {
    if (!m_HoverTarget && !under) return;
    if (under != m_HoverTarget) {
        if (m_HoverTarget) m_HoverTarget->hoverExit();
        // The old screen has had its exit before the new one is entered; an empty value here
        // records that nothing is hovered.
        m_HoverTarget = under;
        if (!under) return;
        under->hover(point, false);
        return;
    }
    under->hover(point, true);
}

void NativeAppRaycastHandler::TouchStep(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point) {
    if (ZVInput::GetButtonDown(handEnum, ControllerButton::TRIGGER)) {
        PressDown(under, point);
    } else if (m_CurrentTouchTarget) {
        if (ZVInput::GetButtonUp(handEnum, ControllerButton::TRIGGER) || !ZVInput::GetButton(ControllerButton::TRIGGER))
            EndTouch();
        else
            ContinueTouch(under, point);
    }
}

void NativeAppRaycastHandler::PressDown(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point) {
    // A new press forgets the old target first, so one that begins off a screen or while input is
    // disabled leaves no touch to continue.
    m_CurrentTouchTarget = engine::Ref<ScreenTouch>();
    m_MovedTouch = engine::Vector2();
    m_TouchScrolling = false;
    if (!NativeAppInput::RaycastEnabled || !under) return;
    m_CurrentTouchTarget = under;
    under->touch(point, false);
    m_TouchPose = point;
}

void NativeAppRaycastHandler::EndTouch() {
    // RaycastEnabled is not checked here, so a touch begun before input was disabled still gets
    // its touch up.
    if (m_CurrentTouchTarget) m_CurrentTouchTarget->touchUp();
    m_CurrentTouchTarget = engine::Ref<ScreenTouch>();
    m_MovedTouch = engine::Vector2();
    m_TouchScrolling = false;
    m_TimeLast = 0.0f;
}

void NativeAppRaycastHandler::ContinueTouch(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point) {
    const float dt = engine::Time::deltaTime();
    // Time counts even while the laser is off the screen or input is disabled.
    m_TimeLast += dt;
    if (!NativeAppInput::RaycastEnabled) return;
    // Off the touched screen the touch stays down and nothing is sent.
    if (!under || under != m_CurrentTouchTarget) return;
    const engine::Vector2 delta = ZVInput::GetDeltaTouch();
    // Once scrolling starts, the press sends no more moves until it ends.
    if (m_TouchScrolling) {
        m_CurrentTouchTarget->touchScroll(delta.x, -delta.y);
        return;
    }
    const engine::Vector3 origin = transform()->position();
    // The angle is seen from this anchor, against the last point sent. At 0.1 s a 2 degree turn
    // sends nothing and a 4 degree turn sends a move; after 0.2 s a move goes out each frame.
    if (m_TimeLast > ClickInterval || engine::Vector3::Angle(point - origin, m_TouchPose - origin) > JitterAngle) {
        m_TouchPose = point;
        m_CurrentTouchTarget->touch(point, true);
    }
    m_MovedTouch = m_MovedTouch + delta;
    // A swipe of 0.03 in 0.016 s is 1.875 per second, above 1.5, and scrolls from the next frame.
    // Steps of 0.01 at that frame time are too slow, but 19 of them in one direction add up to
    // 0.19, above 0.18. The sum is a vector, so movement back and forth cancels out.
    if ((dt > 0.0f && delta.Magnitude() / dt > DELTA_TOUCH_MOVE_MAX_SPEED) || m_MovedTouch.Magnitude() > TOUCH_MOVE_MAX_DISTANCE)
        m_TouchScrolling = true;
}

}  // namespace dirudu
