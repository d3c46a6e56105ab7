/*
 * Runs the life cycle of hand tracking and its work on each controller update. Init takes the
 * service and subscribes UpdateHandTracking; starting and stopping change the service first, then
 * the controller provider, and raise their event last. While the service runs, an update passes
 * from the service through the pointer and pinch steps to OnHandStatesUpdated, so listeners get
 * finished states. The gesture tests read those same states.
 */
#include "sdk/input/hands/HandsManager.h"

#include "engine/core/Transform.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandStateUtility.h"
#include "sdk/input/hands/ZVHand.h"
#include "sdk/input/hands/ZVHandControllerProvider.h"
#include "sdk/input/hands/ZVHandStatesService.h"
#include "sdk/input/providers/ControllerProviderFactory.h"

namespace dirudu {

namespace {

// How far the palm may face away from where the head looks for the hand to point.
constexpr float kMaxPointingPalmAngle = 70.0f;
// The shoulder, from the head: beside it towards the hand's side, and below it.
constexpr float kShoulderSide = 0.14f;
constexpr float kShoulderDown = 0.16f;
// The ray's origin, from the palm: up, along the ray, and towards the body's middle.
constexpr float kOriginUp = 0.01f;
constexpr float kOriginAlong = 0.06f;
constexpr float kOriginInward = 0.03f;

}  // namespace

HandsManager::HandsManager() : m_HandStates{HandState(HandEnum::RightHand), HandState(HandEnum::LeftHand)} {}

HandsManager::~HandsManager() {
    // The handler carries this pointer, so leaving it subscribed would let a later update call
    // into a destroyed manager.
    if (m_Inited) ZVInput::OnControllerStatesUpdated -= ZVEvent<>::Handler(this, &HandsManager::UpdateHandTracking);
}

bool HandsManager::IsRunning() const { return m_HandStatesService && m_HandStatesService->IsRunning(); }

void HandsManager::Init(std::unique_ptr<IHandStatesService> handStatesService) {
    // A service passed to a second call is destroyed with the parameter; replacing the current one
    // takes a Reset first.
    if (m_Inited) return;
    m_HandStatesService = handStatesService ? std::move(handStatesService) : std::make_unique<ZVHandStatesService>();
    ZVInput::OnControllerStatesUpdated += ZVEvent<>::Handler(this, &HandsManager::UpdateHandTracking);
    m_Inited = true;
    ZVDebugger::Info("[HandsManager] Hand Tracking Inited");
}

bool HandsManager::StartHandTracking() {
    if (!m_Inited) Init();
    if (IsRunning()) {
        ZVDebugger::Info("[HandsManager] Hand Tracking Start: Success");
        return true;
    }
    // Needs no null check, because Init has always left a service behind by this point.
    if (!m_HandStatesService->RunService()) {
        ZVDebugger::Info("[HandsManager] Hand Tracking Start: Failed");
        return false;
    }
    ZVDebugger::Info("[HandsManager] Hand Tracking Start: Success");
    // Switched only once the service runs, so a failed start leaves the current controllers in
    // place.
    ZVInput::SwitchControllerProvider(ControllerProviderType::Of<ZVHandControllerProvider>());
    OnHandTrackingStarted.Invoke();
    return true;
}

bool HandsManager::StopHandTracking() {
    // Stopping what does not run counts as success, but raises no event and resets nothing.
    if (!m_Inited || !IsRunning()) {
        ZVDebugger::Info("[HandsManager] Hand Tracking Stop: Success");
        return true;
    }
    // A refused stop leaves the provider and the hand states as they are.
    if (!m_HandStatesService->StopService()) {
        ZVDebugger::Info("[HandsManager] Hand Tracking Stop: Failed");
        return false;
    }
    ZVDebugger::Info("[HandsManager] Hand Tracking Stop: Success");
    ZVInput::SwitchControllerProvider(ControllerProviderFactory::controllerProviderType());
    // Reset before the event, so its listeners no longer see the last tracked hands.
    ResetHandStates();
    OnHandTrackingStopped.Invoke();
    return true;
}

// The pointer leads into the manager's own array, whose states are rewritten in place. It stays
// valid as long as the manager does, but what it shows changes with each update.
HandState* HandsManager::GetHandState(HandEnum hand) {
    switch (hand) {
        case HandEnum::RightHand: return &m_HandStates[0];
        case HandEnum::LeftHand: return &m_HandStates[1];
        case HandEnum::None: break;
    }
    return nullptr;
}

engine::Ref<ZVHand> HandsManager::GetHand(HandEnum hand) const {
    const auto found = m_HandsDict.find(hand);
    return found != m_HandsDict.end() ? found->second.hand : engine::Ref<ZVHand>();
}

void HandsManager::RegistHand(const engine::Ref<ZVHand>& hand) {
    if (!hand || hand->handEnum() == HandEnum::None) return;
    m_HandsDict[hand->handEnum()] = {hand, hand.Get()};
}

void HandsManager::UnRegistHand(const ZVHand* hand) {
    if (!hand) return;
    // Looks under the hand's present handEnum, so that must still be the value it was registered
    // with.
    const auto found = m_HandsDict.find(hand->handEnum());
    // A component that was replaced must not take its successor's entry with it.
    if (found != m_HandsDict.end() && found->second.identity == hand) m_HandsDict.erase(found);
}

bool HandsManager::IsPerformingSystemGesture() {
    return IsPerformingSystemGesture(HandEnum::LeftHand) || IsPerformingSystemGesture(HandEnum::RightHand);
}

bool HandsManager::IsPerformingSystemGesture(HandEnum hand) { return IsPerformingSystemGesture(GetHandState(hand)); }

bool HandsManager::IsPerformingSystemGesture(const HandState* handState) const {
    if (!IsRunning() || !handState) return false;
    return HandStateUtility::IsSystemGesture(*handState);
}

void HandsManager::ResetHandStates() {
    for (HandState& state : m_HandStates) state.Reset();
}

void HandsManager::UpdateHandTracking() {
    if (!IsRunning()) return;
    // The service has to come first, since the pointer and pinch steps work on the joints it
    // writes.
    m_HandStatesService->UpdateStates(m_HandStates);
    UpdateHandPointer();
    OnHandStatesUpdated.Invoke();
}

void HandsManager::UpdateHandPointer() {
    for (HandState& state : m_HandStates) {
        CaculatePointerPose(state);
        CaculatePinchState(state);
    }
}

void HandsManager::CaculatePointerPose(HandState& state) const {
    const engine::Ref<engine::Transform> head = ZVInput::CameraCenter();
    if (!state.isTracked || !head) {
        // Only the flag is cleared and pointerPose keeps its last value, so readers must check the
        // flag first.
        state.pointerPoseValid = false;
        return;
    }
    const engine::Pose palm = state.GetJointPose(HandJointID::Palm);
    state.pointerPoseValid =
        engine::Vector3::Angle(head->forward(), palm.rotation * engine::Vector3::forward) < kMaxPointingPalmAngle;
    if (!state.pointerPoseValid) return;
    // MultiplyVector applies no translation, and Normalize takes out any scale the matrix has.
    const engine::Vector3 up =
        engine::Vector3::Normalize(ZVFrame::GetWorldMatrixFromEngineToNative().MultiplyVector(engine::Vector3::up));
    const engine::Vector3 headPosition = head->position();
    // With up (0, 1, 0) and the palm straight ahead at (0, 0, 0.5) from the head, this gives (-1,
    // 0, 0). A right hand's side is then (1, 0, 0) and its shoulder lies at (0.14, -0.16, 0) from
    // the head.
    const engine::Vector3 left = engine::Vector3::Normalize(engine::Vector3::Cross(palm.position - headPosition, up));
    const engine::Vector3 side = state.handEnum == HandEnum::RightHand ? -left : left;
    const engine::Vector3 shoulder = headPosition + side * kShoulderSide - up * kShoulderDown;
    const engine::Vector3 direction = engine::Vector3::Normalize(palm.position - shoulder);
    // The second argument keeps the ray's pose upright: left (-1, 0, 0) crossed with direction (0,
    // 0, 1) gives (0, 1, 0).
    const engine::Quaternion rotation =
        engine::Quaternion::LookRotation(direction, engine::Vector3::Cross(left, direction));
    const engine::Vector3 origin = palm.position + up * kOriginUp + direction * kOriginAlong - side * kOriginInward;
    state.pointerPose = engine::Pose(origin, rotation);
}

void HandsManager::CaculatePinchState(HandState& state) {
    state.pinchStrength = HandStateUtility::GetIndexFingerPinchStrength(state);
    // Any strength above 0 counts, so the pinch starts as soon as the tips are less than 4 cm
    // apart, or with a grab.
    state.isPinching = state.pinchStrength > 0;
}

void HandsManager::Reset() {
    // Called while the service still exists; the next line destroys the object. Unlike
    // StopHandTracking, this path raises no event and does not switch the controller provider.
    if (m_HandStatesService) m_HandStatesService->DestroyService();
    m_HandStatesService.reset();
    if (m_Inited) ZVInput::OnControllerStatesUpdated -= ZVEvent<>::Handler(this, &HandsManager::UpdateHandTracking);
    m_Inited = false;
    m_HandsDict.clear();
    ResetHandStates();
}

}  // namespace dirudu
