/*
 * Steers an anchor that lags behind the camera's yaw, and a menu that either rides on that anchor
 * or hangs larger in front of the head. Update turns the anchor, moves it along its new forward
 * and then moves the menu, so the menu's step works from this frame's anchor. counter and menuDown
 * carry the state between frames: frames of looking up raise counter until menuDown is set, and a
 * trigger release clears both. Until a camera is found, Update does nothing.
 */
#include "home/icons/launcher/HomeController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

float HomeController::YawDifference() const {
    if (!ZVCamera) return 0.0f;
    return engine::Mathf::DeltaAngle(transform()->eulerAngles().y, ZVCamera->eulerAngles().y);
}

engine::Vector3 HomeController::HorizontalDirection() {
    engine::Vector3 forward = transform()->forward();
    forward.y = 0.0f;
    // Straight up or down has no horizontal part to follow.
    if (forward.Magnitude() > 1e-4f) m_LastDirection = forward.Normalized();
    return m_LastDirection;
}

// Needs ZVCamera to be set; Update returns before calling this when it is not. With the anchor at
// 0° and the camera at 30° the difference is 30, back is -16 and the result is a yaw of 14°.
engine::Quaternion HomeController::TrailingYaw(float difference) const {
    const engine::Quaternion yaw = engine::Quaternion::Euler(0.0f, ZVCamera->eulerAngles().y, 0.0f);
    const float back = difference > 0.0f ? -maximumDecaAngle : maximumDecaAngle;
    return yaw * engine::Quaternion::Euler(0.0f, back, 0.0f);
}

bool HomeController::TriggerReleased() const { return ZVInput::GetButtonUp(ControllerButton::TRIGGER); }

void HomeController::Start() { MenuStepTowardsAnchor(engine::Time::deltaTime()); }

void HomeController::Update() {
    // The scene's head, once the rig has made it.
    if (!ZVCamera) ZVCamera = CacheTransform::headCenter();
    if (!ZVCamera) return;
    const float frameTime = engine::Time::deltaTime();
    const float pitch = ZVCamera->eulerAngles().x;
    const float difference = YawDifference();
    const bool beyond = std::fabs(difference) > maximumDecaAngle;
    // Turned before the position is worked out, because HorizontalDirection reads the new forward.
    if (beyond) transform()->SetRotation(TrailingYaw(difference));

    const engine::Vector3 head = ZVCamera->position();
    const engine::Vector3 anchorTarget = head + HorizontalDirection() * diffZ + engine::Vector3(0.0f, diffY, 0.0f);
    // Each frame covers a share of the remaining gap: a third at 1/60 s, the whole of it from 0.05
    // s on.
    transform()->SetPosition(
        engine::Vector3::Lerp(transform()->position(), anchorTarget, engine::Mathf::Clamp01(frameTime * 20.0f)));

    // counter is kept when the wearer looks away, so separate glances add up to the 51 frames
    // needed.
    if (!menuDown && pitch > LOOK_UP_FROM && pitch < LOOK_UP_TO) {
        ++counter;
        if (counter > MENU_FRAMES) {
            menuDown = true;
            if (sound) sound->Play();
        }
    }
    if (menuDown && menu) {
        const engine::Ref<engine::Transform> menuTransform = menu->transform();
        menuTransform->SetLocalScale(engine::Vector3::Lerp(menuTransform->localScale(), engine::Vector3::one,
                                                           engine::Mathf::Clamp01(frameTime * 20.0f)));
        // beyond still holds the lag from before the anchor was turned; measured again here it
        // would be about 16° and the menu would not follow.
        if (beyond)
            menuTransform->SetRotation(
                engine::Quaternion::Lerp(menuTransform->rotation(), TrailingYaw(difference), frameTime * 10.0f));
        const engine::Vector3 menuTarget =
            head + HorizontalDirection() * MENU_DISTANCE + engine::Vector3(0.0f, -MENU_DROP, 0.0f);
        menuTransform->SetPosition(
            engine::Vector3::Lerp(menuTransform->position(), menuTarget, engine::Mathf::Clamp01(frameTime * 10.0f)));
    } else if (!menuDown) {
        MenuStepTowardsAnchor(frameTime);
    }

    // Checked last, so a release in the very frame that brings the menu down still wins, and the
    // menu rises from the next frame on.
    if (TriggerReleased()) {
        menuDown = false;
        counter = 0;
    }
}

// Reads only the anchor's transform and not the camera, so Start can call it before a camera is
// known.
void HomeController::MenuStepTowardsAnchor(float frameTime) {
    if (!menu) return;
    const engine::Ref<engine::Transform> menuTransform = menu->transform();
    const float t = engine::Mathf::Clamp01(frameTime * 20.0f);
    menuTransform->SetLocalScale(engine::Vector3::Lerp(menuTransform->localScale(), engine::Vector3::one * MENU_UP_SCALE, t));
    menuTransform->SetPosition(engine::Vector3::Lerp(menuTransform->position(), transform()->position(), t));
    menuTransform->SetRotation(engine::Quaternion::Lerp(menuTransform->rotation(), transform()->rotation(), frameTime * 20.0f));
}

}  // namespace dirudu
