/*
 * Turns trigger and touch input into wall rotation, one step per late update. Each step first
 * handles a requested stop, then advances the coasting, then feeds a drag, and last treats a
 * released trigger as the end of that drag. The drag keeps a smoothed speed in m_LastAnimSpeed,
 * which the release copies to m_AnimSpeed for the coasting to use up.
 */
#include "home/frame/layout/LayoutRotation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "home/frame/layout/IFrameLayout.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

namespace {

constexpr float kLaserReach = 15.0f;
// How fast the drag speed follows the latest frame's speed.
constexpr float kSpeedSmoothing = 20.0f;

}  // namespace

void LayoutRotation::Start() {
    ZVInput::AddDownListener(ControllerHandEnum::Left, ControllerButton::TRIGGER,
                             ControllerState::ButtonAction(this, &LayoutRotation::StopAnim));
    ZVInput::AddDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER,
                             ControllerState::ButtonAction(this, &LayoutRotation::StopAnim));
    m_Listening = true;
}

// m_Listening keeps this from removing listeners that Start never added. The actions are built
// from the same object and method as in Start.
void LayoutRotation::OnDestroy() {
    if (!m_Listening) return;
    ZVInput::RemoveDownListener(ControllerHandEnum::Left, ControllerButton::TRIGGER,
                                ControllerState::ButtonAction(this, &LayoutRotation::StopAnim));
    ZVInput::RemoveDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER,
                                ControllerState::ButtonAction(this, &LayoutRotation::StopAnim));
    m_Listening = false;
}

bool LayoutRotation::CheckRayIntersect() const {
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    if (!raycaster || !m_FrameLayout) return false;
    engine::Ref<engine::Transform> laser = raycaster->transform();
    engine::Pose pose;
    return m_FrameLayout->Raycast(engine::Ray(laser->position(), laser->forward()), kLaserReach, false, pose);
}

// Needs a layout; LateUpdate returns before this call when there is none. With a scalar of 10, a
// delta of 0.05 in a 0.02 s frame turns by 0.5, a speed of 25; from rest the smoothed speed
// becomes 25 * 0.4 = 10.
void LayoutRotation::OnDragRotation(const engine::Vector2& delta) {
    const float dt = engine::Time::unscaledDeltaTime();
    m_IsRotation = true;
    // A touch delta that is not a number turns nothing.
    const float amount = std::isfinite(delta.x) ? delta.x * m_AnimScalar : 0.0f;
    if (m_FrameLayout->HorizontalRotate(amount, true)) {
        // A frame without time gives no speed to follow.
        if (dt > 0.0f)
            m_LastAnimSpeed = engine::Mathf::Lerp(m_LastAnimSpeed, std::abs(amount) / dt, dt * kSpeedSmoothing);
    } else {
        // Past a border: the release springs back instead of coasting.
        m_LastAnimSpeed = 0.0f;
    }
    // A still finger keeps the last direction, so the coasting has a sign even if the final frame
    // did not move.
    if (amount != 0.0f) m_AnimDirection = amount > 0.0f ? 1 : -1;
}

void LayoutRotation::UpdateAnimation() {
    if (m_AnimSpeed <= 0.0f) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // Raising the rate to dt makes the slowing independent of frame length: at 0.2, a speed of 10
    // is 2 after one second, however many frames that took.
    const float speed = m_AnimSpeed * std::pow(m_DecelerationRate, dt);
    m_AnimSpeed = speed;
    if (m_AnimThresHold >= speed) {
        m_AnimSpeed = 0.0f;
    } else if (m_FrameLayout) {
        m_FrameLayout->HorizontalRotate(dt * speed * static_cast<float>(m_AnimDirection), false);
    }
}

void LayoutRotation::LateUpdate() {
    if (m_StopAnim) {
        m_StopAnim = false;
        m_AnimSpeed = 0.0f;
    }
    UpdateAnimation();
    if (!m_FrameLayout) return;

    if (m_CanRotation) {
        if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
            if (CheckRayIntersect()) m_IsRotation = true;
        } else if (m_IsRotation && ZVInput::GetButton(ControllerButton::TRIGGER)) {
            OnDragRotation(ZVInput::GetDeltaTouch());
        }
    } else if (mExternalDragDirty) {
        OnDragRotation(mExternalDragDelta);
    }
    // Cleared in both modes, so a delta set while CanRotation is on is dropped and not replayed
    // later.
    mExternalDragDirty = false;

    if (ZVInput::GetButton(ControllerButton::TRIGGER)) return;
    if (m_IsRotation) {
        // After a drag past the border this speed is 0, so the wall does not coast against the
        // spring-back.
        m_AnimSpeed = m_LastAnimSpeed;
        m_FrameLayout->SpringBack();
    }
    m_LastAnimSpeed = 0.0f;
    m_IsRotation = false;
}

}  // namespace dirudu
