/*
 * Holds one controller's readings, derives the touch delta and calls the button listeners.
 * Listeners sit in a table indexed by event type and button slot, where adding and removing swap
 * in a new list instead of editing the old one. CheckButtonEvents works from the masks and
 * touchPos as they stand, so both must be final before it runs. It also moves the previous touch
 * and press times forward, so a second run in one frame would zero the delta and repeat the
 * events.
 */
#include "sdk/input/state/ControllerState.h"

#include <algorithm>
#include <bit>

#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {

// The slot of a single button bit (TRIGGER 0 … TOUCHPAD_BUTTON 4), or -1 for a mask of several
// bits or none.
int SlotOf(ControllerButton button) {
    const auto bits = static_cast<std::uint32_t>(button);
    // The slot indexes arrays of kButtonCount entries, so a higher bit must not get through. A
    // mask of 4 gives slot 2, while 5 has two bits set and gives -1.
    if (!std::has_single_bit(bits) || bits > static_cast<std::uint32_t>(ControllerButton::TOUCHPAD_BUTTON)) return -1;
    return std::countr_zero(bits);
}

bool IsExactlyZero(const engine::Vector2& v) { return v.x == 0.0f && v.y == 0.0f; }

}  // namespace

void ControllerState::Reset() {
    controllerType = ControllerType::CONTROLLER_TYPE_UNKNOWN;
    connectionState = ControllerConnectionState::CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED;
    rotation = engine::Quaternion::identity;
    position = gyro = accel = mag = engine::Vector3::zero;
    touchPos = engine::Vector2::zero;
    isTouching = false;
    recentered = false;
    buttonsState = buttonsDown = buttonsUp = NoButton;
    isCharging = false;
    batteryLevel = 0;
    availableFeature = NoFeature;
}

void ControllerState::Clear() {
    Reset();
    deltaTouch = m_LastTouchPos = engine::Vector2::zero;
    // With no press time stored, a release that follows cannot count as a click.
    m_LastDownTime.fill(std::nullopt);
    for (auto& perType : m_Listeners) perType.fill(nullptr);
}

bool ControllerState::Is6dof() const {
    return IsFeatureAvailable(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_POSITION) &&
           IsFeatureAvailable(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_ROTATION);
}

void ControllerState::AddButtonListener(ButtonEventType type, ControllerButton button, const ButtonAction& action) {
    const int slot = SlotOf(button);
    if (slot < 0 || !action) return;
    ListenerList& list = m_Listeners[static_cast<int>(type)][slot];
    // Copied on change, so that a raise in progress keeps calling the list it started with.
    auto changed = list ? std::make_shared<std::vector<ButtonAction>>(*list) : std::make_shared<std::vector<ButtonAction>>();
    changed->push_back(action);
    list = std::move(changed);
}

void ControllerState::RemoveButtonListener(ButtonEventType type, ControllerButton button, const ButtonAction& action) {
    const int slot = SlotOf(button);
    if (slot < 0) return;
    ListenerList& list = m_Listeners[static_cast<int>(type)][slot];
    if (!list) return;
    const auto found = std::find(list->rbegin(), list->rend(), action);
    if (found == list->rend()) return;
    auto changed = std::make_shared<std::vector<ButtonAction>>(*list);
    // Turns the reverse position into a forward index. For a list A, B, A and action A, the
    // distance to rend is 3, so index 2, the last A, is erased.
    changed->erase(changed->begin() + (std::distance(found, list->rend()) - 1));
    if (changed->empty())
        list = nullptr;
    else
        list = std::move(changed);
}

void ControllerState::Raise(ButtonEventType type, int buttonIndex) const {
    // This copy of the pointer keeps the list alive if a listener replaces the table entry during
    // the loop.
    const ListenerList list = m_Listeners[static_cast<int>(type)][buttonIndex];
    if (!list) return;
    for (const ButtonAction& action : *list) action();
}

void ControllerState::CheckButtonEvents() {
    // A touch that begins or ends never reads as a jump.
    if (IsExactlyZero(m_LastTouchPos) || IsExactlyZero(touchPos))
        deltaTouch = engine::Vector2::zero;
    else
        deltaTouch = touchPos - m_LastTouchPos;
    // Must follow the subtraction above, or the delta would come out as zero in every frame.
    m_LastTouchPos = touchPos;

    const float now = engine::Time::unscaledTime();
    for (int index = 0; index < kButtonCount; ++index) {
        const auto button = static_cast<ControllerButton>(1u << index);
        if (HasAny(buttonsDown, button)) {
            m_LastDownTime[index] = now;
            Raise(ButtonEventType::Down, index);
        }
        // Runs in the press frame too, so Down is followed by Pressing at once. While the held bit
        // is set, the up bit is ignored.
        if (HasAny(buttonsState, button)) {
            Raise(ButtonEventType::Pressing, index);
        } else if (HasAny(buttonsUp, button)) {
            Raise(ButtonEventType::Up, index);
            // The comparison is strict. With an interval of 0.3, a press at 10.0 released at 10.2
            // is a click, and one released at 10.4 is only an Up.
            if (m_LastDownTime[index] && now - *m_LastDownTime[index] < ZVInput::ClickInterval())
                Raise(ButtonEventType::Click, index);
        }
    }
}

}  // namespace dirudu
