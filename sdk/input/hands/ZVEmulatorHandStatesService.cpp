/*
 * Stands in for tracked hands by playing recorded right-hand poses under mouse and keyboard
 * control. UpdateStates picks a prepared state from the shift keys and mouse buttons, moves a hand
 * root that starts from a fixed place before the camera, and writes the recorded joints around
 * that root into the right hand's state. The root's offset and angles carry over from frame to
 * frame while the hand is tracked. RunService has to come first: it prepares the states, and
 * updates do nothing before it.
 */
#include "sdk/input/hands/ZVEmulatorHandStatesService.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "sdk/core/hands/HandJointPoseDataUtility.h"
#include "sdk/core/hands/HandJointsArrayData.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {

std::unique_ptr<HandState> MakeHand(bool tracked, HandGesture gesture, const char* joints) {
    auto state = std::make_unique<HandState>(HandEnum::RightHand);
    state->isTracked = tracked;
    state->currentGesture = gesture;
    // The lost hand passes null and so gets no recorded joints.
    if (joints) HandJointPoseDataUtility::JsonToDict(joints, &state->jointsPoseDict);
    return state;
}

}  // namespace

ZVEmulatorHandStatesService::ZVEmulatorHandStatesService() = default;

bool ZVEmulatorHandStatesService::RunService() {
    Init();
    m_IsRunning = true;
    return true;
}

bool ZVEmulatorHandStatesService::StopService() {
    Init();
    m_IsRunning = false;
    return true;
}

void ZVEmulatorHandStatesService::Init() {
    // A second pass would append the three test hands to the list again.
    if (m_Inited) return;
    m_DefaultLostHandState = MakeHand(false, HandGesture::None, nullptr);
    m_DefaultTrackedHandState =
        MakeHand(true, HandGesture::OpenHand, HandJointsArrayData::HandJointsArrayData_Right_OpenHand_Json);
    // In the order the buttons win.
    m_TestHandStatesDict.push_back({0, MakeHand(true, HandGesture::Grab, HandJointsArrayData::HandJointsArrayData_Right_Grab_Json)});
    m_TestHandStatesDict.push_back({1, MakeHand(true, HandGesture::Point, HandJointsArrayData::HandJointsArrayData_Right_Point_Json)});
    m_TestHandStatesDict.push_back(
        {2, MakeHand(true, HandGesture::None, HandJointsArrayData::HandJointsArrayData_Right_SystemGesture_Json)});
    m_Inited = true;
}

void ZVEmulatorHandStatesService::UpdateStates(HandStates& handStates) {
    if (!m_IsRunning) return;
    // Only the right hand is emulated, so the left is cleared on each update.
    handStates[1].Reset();
    // A plain pointer is enough: the states belong to members that Init fills once, and they
    // outlive this call.
    const HandState* target = m_DefaultLostHandState.get();
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) || engine::Input::GetKey(engine::KeyCode::RightShift)) {
        target = m_DefaultTrackedHandState.get();
        for (const TestHand& test : m_TestHandStatesDict) {
            // The first match ends the search: with buttons 0 and 2 both down, the hand grabs.
            if (engine::Input::GetMouseButton(test.mouseButton)) {
                target = test.state.get();
                break;
            }
        }
    }
    m_TargetHandState = target;

    // Must run before the joints are placed, since they are built on the m_HandRootPose it sets.
    UpdateHandRoot(*target);
    HandState& right = handStates[0];
    right.isTracked = target->isTracked;
    right.currentGesture = target->currentGesture;
    // A lost target has no joints: the last poses stay.
    const engine::Quaternion& rootRotation = m_HandRootPose.rotation;
    const engine::Vector3& rootPosition = m_HandRootPose.position;
    for (const auto& [joint, recorded] : target->jointsPoseDict) {
        // Recorded positions count from an origin that has the root at its default place.
        // Subtracting that place leaves the offset from the root, so a joint recorded exactly
        // there lands on rootPosition.
        const engine::Vector3 local = recorded.position - HAND_ROOT_DEFAULT_LOCAL_POSITION;
        right.jointsPoseDict[joint] = engine::Pose(rootPosition + rootRotation * local, rootRotation * recorded.rotation);
    }
}

void ZVEmulatorHandStatesService::UpdateHandRoot(const HandState& target) {
    const engine::Ref<engine::Transform> head = ZVInput::CameraCenter();
    // Without a head the default place is used as a world position, with no rotation.
    const engine::Vector3 defaultPosition =
        head ? head->TransformPoint(HAND_ROOT_DEFAULT_LOCAL_POSITION) : HAND_ROOT_DEFAULT_LOCAL_POSITION;
    const engine::Quaternion headRotation = head ? head->rotation() : engine::Quaternion::identity;
    if (!target.isTracked) {
        // Losing the hand forgets the scroll and mouse movement, so the next one starts from the
        // default place.
        m_CurrentHandRootFowardOffset = 0;
        m_TargetHandRootFowardOffset = 0;
        m_HandRootPose = engine::Pose(defaultPosition, headRotation);
        m_HandRootMovedAngles = engine::Vector2(0, 0);
        return;
    }
    const float dt = engine::Time::deltaTime();
    m_TargetHandRootFowardOffset =
        std::clamp(m_TargetHandRootFowardOffset + engine::Input::GetAxis(MOUSE_AXIS_MOUSE_SCROLLWHEEL) * MOUSE_SCROLL_SENSITIVITY * dt,
                   MIN_FORWARD_OFFSET, MAX_FORWARD_OFFSET);
    // The wheel moves the target and the hand eases after it. If dt times the speed is 0.1, a gap
    // of 0.2 closes by 0.02 in this frame; the clamp to 1 keeps a long frame from overshooting.
    m_CurrentHandRootFowardOffset +=
        (m_TargetHandRootFowardOffset - m_CurrentHandRootFowardOffset) * std::clamp(dt * HAND_ROOT_LERP_SPEED, 0.0f, 1.0f);
    // Pushed along where the hand faced in the frame before.
    const engine::Vector3 forward = m_HandRootPose.rotation * engine::Vector3::forward;
    const engine::Vector3 position = defaultPosition + forward * m_CurrentHandRootFowardOffset;
    m_HandRootMovedAngles.x = std::clamp(m_HandRootMovedAngles.x + engine::Input::GetAxis(MOUSE_AXIS_MOUSE_X) * MOUSE_MOVE_SENSITIVITY * dt,
                                         -MAX_MOVED_ANGLE_X, MAX_MOVED_ANGLE_X);
    // Subtracted, unlike the horizontal axis, so a positive mouse movement lowers the angle.
    m_HandRootMovedAngles.y = std::clamp(m_HandRootMovedAngles.y - engine::Input::GetAxis(MOUSE_AXIS_MOUSE_Y) * MOUSE_MOVE_SENSITIVITY * dt,
                                         -MAX_MOVED_ANGLE_Y, MAX_MOVED_ANGLE_Y);
    // The axes swap here: vertical mouse movement turns the hand about x and horizontal about y.
    // Multiplying on the right of the head's rotation makes both turns relative to the head.
    m_HandRootPose = engine::Pose(position, headRotation * engine::Quaternion::Euler(m_HandRootMovedAngles.y, m_HandRootMovedAngles.x, 0));
}

}  // namespace dirudu
