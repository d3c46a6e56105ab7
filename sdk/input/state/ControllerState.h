#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/dispatch/Delegate.h"
#include "sdk/core/controller/ControllerAvailableFeature.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/core/controller/ControllerConnectionState.h"
#include "sdk/core/controller/ControllerType.h"
#include "sdk/input/state/ButtonEventType.h"

namespace dirudu {

// One controller in the current frame: what the active provider read from it (and a parser
// rewrote), and the button listeners of its index. The provider writes it, everyone reads it; the
// listeners are called from CheckButtonEvents, which ZVInput runs once a frame. Main thread.
class ControllerState {
public:
    using ButtonAction = Delegate<void()>;

    ControllerType controllerType = ControllerType::CONTROLLER_TYPE_UNKNOWN;
    ControllerConnectionState connectionState = ControllerConnectionState::CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::Vector3 position;
    engine::Vector3 gyro;
    engine::Vector3 accel;
    engine::Vector3 mag;
    // The touch pad, each axis in -1 … 1, (0, 0) when untouched.
    engine::Vector2 touchPos;
    // How far touchPos moved since the previous frame; (0, 0) as a touch begins or ends.
    engine::Vector2 deltaTouch;
    bool isTouching = false;
    // Only in the frame the controller was recentred.
    bool recentered = false;
    ControllerButton buttonsState = NoButton;
    ControllerButton buttonsDown = NoButton;
    ControllerButton buttonsUp = NoButton;
    bool isCharging = false;
    int batteryLevel = 0;
    ControllerAvailableFeature availableFeature = NoFeature;

    ControllerState() = default;
    ControllerState(const ControllerState&) = delete;
    ControllerState& operator=(const ControllerState&) = delete;

    // Back to an unknown controller; the touch delta, down times and listeners stay.
    void Reset();

    bool Is6dof() const;
    bool IsFeatureAvailable(ControllerAvailableFeature feature) const { return HasAny(availableFeature, feature); }
    bool GetButton(ControllerButton button) const { return HasAny(buttonsState, button); }
    bool GetButtonDown(ControllerButton button) const { return HasAny(buttonsDown, button); }
    bool GetButtonUp(ControllerButton button) const { return HasAny(buttonsUp, button); }

    // Listeners are kept per single button: one added for a mask of several is never called.
    void AddButtonListener(ButtonEventType type, ControllerButton button, const ButtonAction& action);
    // Removes the most recently added occurrence of the action.
    void RemoveButtonListener(ButtonEventType type, ControllerButton button, const ButtonAction& action);
    // Updates the touch delta, then per button in ascending order raises Down, Pressing (while
    // held), or Up and Click (a release within ZVInput::ClickInterval of the press, unscaled).
    // A listener may add or remove listeners; the change counts from the next call.
    void CheckButtonEvents();

    // Drops every listener and down time and resets the state, as a fresh one.
    void Clear();

private:
    static constexpr int kButtonCount = 5;
    using ListenerList = std::shared_ptr<const std::vector<ButtonAction>>;

    void Raise(ButtonEventType type, int buttonIndex) const;

    engine::Vector2 m_LastTouchPos;
    std::array<std::optional<float>, kButtonCount> m_LastDownTime{};
    std::array<std::array<ListenerList, kButtonCount>, 4> m_Listeners{};
};

// The two controller states every provider and reader shares.
using ControllerStates = std::array<ControllerState, 2>;

}  // namespace dirudu
