/*
 * Presents the two hands as controllers. Once a frame, Update fetches each hand's state, copies
 * its pointer pose into the controller state and lets that controller's parser fill in the
 * buttons.
 */
#include "sdk/input/hands/ZVHandControllerProvider.h"

#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {

ZVHandControllerProvider::ZVHandControllerProvider(ControllerStates& states) : ControllerProviderBase(states) {
    // Each controller has its own parser, because a parser remembers the buttons of the update
    // before.
    for (auto& parser : m_StateParsers) parser = std::make_unique<ZVHandControllerStateParser>();
    m_Inited = true;
}

// The parsers keep their memory through the reset: a pinch held before the pause and released
// during it is reported as a button up at the next update.
void ZVHandControllerProvider::OnPause() {
    for (ControllerState& state : states) state.Reset();
}

void ZVHandControllerProvider::Update() {
    const int frame = engine::Time::frameCount();
    // A second pass in one frame would make the parser compare the buttons with themselves and
    // wipe out the down or up just reported.
    if (frame == m_ProcessedFrame) return;
    m_ProcessedFrame = frame;
    for (int index = 0; index < static_cast<int>(states.size()); ++index)
        if (const HandState* hand = GetHandState(index)) UpdateControllerState(index, *hand);
}

HandState* ZVHandControllerProvider::GetHandState(int index) {
    return ZVInput::Hands().GetHandState(index == 0 ? HandEnum::RightHand : HandEnum::LeftHand);
}

ZVHandControllerStateParser* ZVHandControllerProvider::GetZVHandControllerStateParser(int index) {
    if (index < 0 || index >= static_cast<int>(m_StateParsers.size())) return nullptr;
    return m_StateParsers[static_cast<std::size_t>(index)].get();
}

void ZVHandControllerProvider::UpdateControllerState(int index, const HandState& handState) {
    ControllerState& state = states[static_cast<std::size_t>(index)];
    state.controllerType = ControllerType::CONTROLLER_TYPE_HAND;
    state.availableFeature = ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_POSITION |
                             ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_ROTATION;
    // Connected whenever a hand state exists; isTracked is not consulted.
    state.connectionState = ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED;
    state.rotation = handState.pointerPose.rotation;
    state.position = handState.pointerPose.position;
    // A hand supplies none of the sensor, touch or battery values below, so they are set to
    // neutral ones.
    state.gyro = engine::Vector3::zero;
    state.accel = engine::Vector3::zero;
    state.mag = engine::Vector3::zero;
    state.touchPos = engine::Vector2(0, 0);
    state.isTouching = false;
    state.recentered = false;
    state.isCharging = false;
    state.batteryLevel = 0;
    if (ZVHandControllerStateParser* parser = GetZVHandControllerStateParser(index))
        parser->ParserControllerState(state, handState);
}

}  // namespace dirudu
