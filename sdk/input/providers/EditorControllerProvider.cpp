/*
 * Emulates one controller by copying inputs set from code into the first controller state on each
 * update. The static setters write a single shared Inputs record, and Update reads it, derives the
 * button edges or leaves the buttons to the state parser, and then handles recentring. Setters
 * called between two updates overwrite one another, so an update sees only the latest values.
 */
#include "sdk/input/providers/EditorControllerProvider.h"

#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/state/ControllerStateParseUtility.h"

namespace dirudu {

EditorControllerProvider::Inputs& EditorControllerProvider::Shared() {
    static Inputs s_Inputs;
    return s_Inputs;
}

EditorControllerProvider::EditorControllerProvider(ControllerStates& states) : ControllerProviderBase(states) {
    m_Inited = true;
}

void EditorControllerProvider::SetControllerTouchPoint(float x, float y) { Shared().touchPos = {x, y}; }

void EditorControllerProvider::SetControllerIsTouching(bool touching) { Shared().isTouching = touching; }

void EditorControllerProvider::SetControllerButtonState(ControllerButton button, int state) {
    std::array<int, 3>& buttons = Shared().buttonState;
    switch (button) {
        case ControllerButton::TRIGGER: buttons = {state, 0, 0}; break;
        case ControllerButton::APP: buttons = {0, state, 0}; break;
        case ControllerButton::HOME: buttons = {0, 0, state}; break;
        default: break;
    }
}

void EditorControllerProvider::SetControllerRotation(const engine::Quaternion& q) {
    Inputs& inputs = Shared();
    inputs.originRotation = q;
    // The stored reset rotation is the inverse of the raw rotation at the last recentre, so
    // setting that same raw rotation again gives identity. A recentre changes only resetRotation,
    // and its effect reaches rotation through the next call here.
    inputs.rotation = inputs.resetRotation * inputs.originRotation;
}

void EditorControllerProvider::ResetInputs() { Shared() = {}; }

void EditorControllerProvider::Update() {
    if (!m_Inited) return;
    Inputs& inputs = Shared();
    ControllerState& state = states[0];
    state.controllerType = ControllerType::CONTROLLER_TYPE_EDITOR;
    state.availableFeature = ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_ROTATION;
    state.connectionState = ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED;
    state.rotation = inputs.rotation;
    state.touchPos = inputs.touchPos;
    state.isTouching = inputs.isTouching;
    // Cleared on each update, so a recentre raised further down is visible until the next update.
    state.recentered = false;
    state.isCharging = false;
    state.batteryLevel = 100;
    if (ZVInput::EmulateVirtualDisplayInEditor()) {
        if (IControllerStateParser* parser = ControllerStateParseUtility::GetControllerStateParser(state.controllerType, 0))
            parser->ParserControllerState(state);
    } else {
        // The order must match the slots of buttonState: trigger, app, home.
        static constexpr ControllerButton kBits[3] = {ControllerButton::TRIGGER, ControllerButton::APP,
                                                      ControllerButton::HOME};
        // Read before the state is overwritten, because the edges come from comparing last
        // update's held buttons with the current input. TRIGGER going from 0 to 1 sets held and
        // down; while it stays 1 only held remains; back at 0 only up is set.
        const ControllerButton previous = state.buttonsState;
        ControllerButton held = NoButton, down = NoButton, up = NoButton;
        for (int i = 0; i < 3; ++i) {
            const bool pressed = inputs.buttonState[i] == 1;
            const bool was = HasAny(previous, kBits[i]);
            if (pressed) held |= kBits[i];
            if (pressed && !was) down |= kBits[i];
            if (inputs.buttonState[i] == 0 && was) up |= kBits[i];
        }
        state.buttonsState = held;
        state.buttonsDown = down;
        state.buttonsUp = up;
    }

    // Runs after the buttons are settled, so it works with either source. The limit must be
    // exceeded: with frames of 0.5 s the sum reaches 2.0 on the fourth without effect and
    // recentres on the fifth. The timer then restarts from zero, which makes a continued hold
    // recentre again.
    if (state.GetButton(ControllerButton::HOME)) {
        timeLast += engine::Time::deltaTime();
        if (timeLast > RecenterHoldSeconds) {
            needRecenter = true;
            timeLast = 0;
        }
    } else {
        timeLast = 0;
    }
    // Serves both the HOME hold above and an outside Recenter call, which waits here for the next
    // update.
    if (needRecenter) {
        state.recentered = true;
        inputs.resetRotation = engine::Quaternion::Inverse(inputs.originRotation);
        needRecenter = false;
    }
}

}  // namespace dirudu
