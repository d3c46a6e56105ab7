/*
 * Turns pointer events on three on-screen buttons into button records for one receiver. Binding a
 * receiver installs the same handler on the buttons, and each event they raise updates the stored
 * record and sends it whole. The touch position is worked out from the world hit point and the
 * touch area's corners.
 */
#include "sdk/input/phone/MultiScreenController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/core/display/ISystemButtonStateReceiver.h"
#include "sdk/input/ZVButton.h"

namespace dirudu {
namespace {

// How far p reaches along an axis of the given half length, in -1 .. 1.
float AlongAxis(float length, float halfLength, bool positive) {
    // Past the edge the value is held at 1 or -1; this also covers a zero half length with a
    // positive length, so the division below never meets zero.
    if (length > halfLength) return positive ? 1.0f : -1.0f;
    const float value = halfLength > 0 ? length / halfLength : 0.0f;
    return positive ? value : -value;
}

bool Is(const engine::Ref<ZVButton>& button, const engine::Ref<engine::SceneObject>& object) {
    // An unassigned button matches nothing, not even a null object.
    return button && object && button->sceneObject().Get() == object.Get();
}

}  // namespace

void MultiScreenController::BindReceiver(ISystemButtonStateReceiver* receiver) {
    m_Receiver = receiver;
    ZVButton::Trigger trigger;
    if (receiver) {
        trigger = [this](const std::string& key, const engine::Ref<engine::SceneObject>& button,
                         const engine::RaycastResult& hit) { OnBtnTrigger(key, button, hit); };
    }
    // Assignment replaces whatever handler a button had, and an empty trigger clears it. Only
    // buttons assigned by now are hooked up, and the handler keeps a plain pointer to this
    // controller, so unbind before the controller goes away.
    for (const engine::Ref<ZVButton>& button : {Trigger, App, Home})
        if (button) button->TriggerEvent = trigger;
}

void MultiScreenController::OnBtnTrigger(const std::string& key, const engine::Ref<engine::SceneObject>& button,
                                         const engine::RaycastResult& hit) {
    const bool pressed = key == ZVButton::Enter;
    // Other keys, such as Hover, leave the pressed flags as they are.
    if (pressed || key == ZVButton::Exit) {
        if (Is(App, button)) m_SystemButtonState.buttons[0] = pressed;
        if (Is(Trigger, button)) m_SystemButtonState.buttons[1] = pressed;
        if (Is(Home, button)) m_SystemButtonState.buttons[2] = pressed;
    }
    engine::Vector2 touch;
    // The touch position is not carried over: a release, or an event on App or Home, sends the
    // default vector.
    if (Is(Trigger, button) && (key == ZVButton::Hover || key == ZVButton::Enter)) touch = TouchPosition(hit.worldPosition);
    m_SystemButtonState.touch_x = touch.x;
    m_SystemButtonState.touch_y = touch.y;
    if (m_Receiver) m_Receiver->OnDataReceived(m_SystemButtonState);
}

engine::Vector2 MultiScreenController::TouchPosition(const engine::Vector3& hitPosition) const {
    auto area = Trigger ? Trigger->sceneObject()->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    if (!area) return {};
    engine::Vector3 corners[4];
    area->GetWorldCorners(corners);
    // Measured from the area's position, so the half lengths fit a rectangle whose pivot is at its
    // centre.
    const engine::Vector3 p = hitPosition - area->position();
    const engine::Vector3 w = (corners[3] - corners[0]) / 2.0f;
    const engine::Vector3 h = (corners[1] - corners[0]) / 2.0f;
    // Angle answers in degrees, while cos and sin take radians.
    const float angle = engine::Vector3::Angle(w, p) * (3.1415927f / 180.0f);
    // The cosine part of p runs along the width and the sine part along the height, as p lies in
    // the area's plane. Both lose their sign here and get it back from the dot products. With half
    // sizes 2 and 1, an offset of 1 left and 0.5 up gives (-0.5, 0.5).
    const float along = p.Magnitude() * std::fabs(std::cos(angle));
    const float across = p.Magnitude() * std::fabs(std::sin(angle));
    return engine::Vector2(AlongAxis(along, w.Magnitude(), engine::Vector3::Dot(p, w) > 0),
                           AlongAxis(across, h.Magnitude(), engine::Vector3::Dot(p, h) > 0));
}

}  // namespace dirudu
