/*
 * Runs the riding screens through one state machine and keeps a copy of the current state's id. A
 * switch announces the request first, then lets the machine act, and finally refreshes the copy
 * from what the machine really did. The machine is advanced once per Update.
 */
#include "apps/riding/BicycleCommon.h"

#include <iterator>
#include <string>

#include "apps/riding/states/RideStates.h"
#include "engine/core/SceneObject.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

engine::Ref<engine::SceneObject>& BicycleCommon::Parent() {
    static engine::Ref<engine::SceneObject> s_Parent;
    return s_Parent;
}

void BicycleCommon::Awake() {
    // A repeated Awake must not register the states a second time or replace those already in use.
    if (m_Made) return;
    m_Made = true;
    mStateMachine.RegisterState(std::make_shared<NoneState>());
    mStateMachine.RegisterState(std::make_shared<BicycleHomePage>());
    mStateMachine.RegisterState(std::make_shared<BicycleReady>());
    mStateMachine.RegisterState(std::make_shared<BicycleRiding>());
    mStateMachine.RegisterState(std::make_shared<BicycleRideCompleted>());
    // Each entry is logged before the state's own entry work, so nested switches read in order.
    mStateMachine.BetweenSwitchStateCallBack = &BicycleCommon::OnEntering;
}

void BicycleCommon::Update() { mStateMachine.OnUpate(); }

void BicycleCommon::SwitchState(std::uint32_t to, const std::any& param1, const std::any& param2) {
    // Listeners run while the copied id still names the old state, so both ends of the change are
    // visible to them.
    ChangeProgressEvent.Invoke(m_CurrentProgressState, static_cast<ProgressState>(to));
    mStateMachine.SwitchState(to, param1, param2);
    Mirror();
}

void BicycleCommon::ForceSwitchState(std::uint32_t to, const std::any& param1, const std::any& param2) {
    ChangeProgressEvent.Invoke(m_CurrentProgressState, static_cast<ProgressState>(to));
    mStateMachine.ForceSwitchState(to, param1, param2);
    Mirror();
}

void BicycleCommon::LogState(std::uint32_t state) {
    // Indexed by state id, so the order must follow ProgressState: id 3 logs "Cycling". Ids beyond
    // the table are not logged.
    static const char* const kNames[] = {"None", "HomePage", "Ready", "Cycling", "RideComplete"};
    if (state < std::size(kNames)) ZVLogger::Info(std::string("[bicycle] ride state ") + kNames[state]);
}

void BicycleCommon::OnEntering(IState* from, IState* to, const std::any& param1, const std::any& param2) {
    (void)from;
    (void)param1;
    (void)param2;
    if (to != nullptr) LogState(to->GetStateID());
}

void BicycleCommon::StopState() { mStateMachine.StopState(); }

// Reads the machine instead of the requested id, so a refused request, or another switch made
// during entry, leaves the state that is really current. Without a current state the copy becomes
// None.
void BicycleCommon::Mirror() {
    const IState* current = mStateMachine.CurrentState();
    m_CurrentProgressState = current ? static_cast<ProgressState>(current->GetStateID()) : ProgressState::None;
}

std::string BicycleCommon::ResolutionToString(ResolutionType type) {
    switch (type) {
        case ResolutionType::Res480P: return "480P";
        case ResolutionType::Res720P: return "720P";
        case ResolutionType::Res1080P: return "1080P";
        default: return {};
    }
}

}  // namespace dirudu
