#include "sdk/core/controller/NativeController.h"

#include <algorithm>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/errors/NativeResult.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {


bool Succeeded(ZVResult result) { return result == ZV_SUCCESS; }

}  // namespace

bool NativeController::Init() {
    const ZVResult created = ::ZVControllerCreate(&m_ControllerHandle);
    if (!Succeeded(created)) {
        ZVDebugger::Error("[NativeController] Create Failed!");
        m_ControllerHandle = 0;
        return false;
    }
    ::ZVControllerStart(m_ControllerHandle);
    const int count = GetControllerCount();
    for (int index = 0; index < count; ++index) {
        const ZVResult result = ::ZVControllerStateCreate(m_ControllerHandle, index, &m_StateHandles[index]);
        if (!Succeeded(result)) {
            ZVDebugger::Error("[NativeController] Create Failed!" + ToString(ResultOf(result)));
            return false;
        }
    }
    return true;
}

int NativeController::GetControllerCount() const {
    if (m_ControllerHandle == 0) return 0;
    std::int32_t count = 0;
    if (!Succeeded(::ZVControllerGetCount(m_ControllerHandle, &count))) {
        ZVDebugger::Error("Get Controller Count Failed!");
        count = 0;
    }
    return std::clamp<int>(count, 0, kStateSlots);
}

ControllerAvailableFeature NativeController::GetAvailableFeatures(int index) const {
    std::uint32_t mask = 0;
    if (m_ControllerHandle == 0 || !Succeeded(::ZVControllerGetAvailableFeatures(m_ControllerHandle, index, &mask)))
        return NoFeature;
    return static_cast<ControllerAvailableFeature>(mask);
}

ControllerType NativeController::GetControllerType(int index) const {
    std::int32_t type = static_cast<std::int32_t>(ControllerType::CONTROLLER_TYPE_UNKNOWN);
    if (m_ControllerHandle == 0 || !Succeeded(::ZVControllerGetType(m_ControllerHandle, index, &type)))
        return ControllerType::CONTROLLER_TYPE_UNKNOWN;
    return static_cast<ControllerType>(type);
}

bool NativeController::UpdateState(int index) {
    if (m_ControllerHandle == 0 || index < 0 || index >= kStateSlots) return false;
    // A controller that came after Init gets its state here.
    if (m_StateHandles[index] == 0) ::ZVControllerStateCreate(m_ControllerHandle, index, &m_StateHandles[index]);
    if (m_StateHandles[index] == 0) return false;
    return Succeeded(::ZVControllerStateUpdate(m_StateHandles[index]));
}

std::uint64_t NativeController::StateHandle(int index) const {
    return index >= 0 && index < kStateSlots ? m_StateHandles[index] : 0;
}

ControllerConnectionState NativeController::GetConnectionState(int index) const {
    std::int32_t state = 0;
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetConnectionState(StateHandle(index), &state)))
        return ControllerConnectionState::CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED;
    return static_cast<ControllerConnectionState>(state);
}

int NativeController::GetBatteryLevel(int index) const {
    std::int32_t level = -1;
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetBatteryLevel(StateHandle(index), &level))) return -1;
    return level;
}

bool NativeController::IsCharging(int index) const {
    std::int32_t charging = 0;
    return StateHandle(index) != 0 && Succeeded(::ZVControllerStateGetCharging(StateHandle(index), &charging)) && charging == 1;
}

engine::Pose NativeController::GetPose(int index) const {
    ZVMat4f native = ToApi(NativeMat4f::identity);
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetPose(StateHandle(index), &native)))
        return engine::Pose::identity;
    engine::Pose pose;
    sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(native), pose);
    return pose;
}

engine::Vector3 NativeController::GetGyro(int index) const {
    ZVVector3f v = ToApi(NativeVector3f::identity);
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetGyro(StateHandle(index), &v))) return engine::Vector3::zero;
    return FromApi(v).ToEngineVector3();
}

engine::Vector3 NativeController::GetAccel(int index) const {
    ZVVector3f v = ToApi(NativeVector3f::identity);
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetAccel(StateHandle(index), &v))) return engine::Vector3::zero;
    return FromApi(v).ToEngineVector3();
}

engine::Vector3 NativeController::GetMag(int index) const {
    ZVVector3f v = ToApi(NativeVector3f::identity);
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetMag(StateHandle(index), &v))) return engine::Vector3::zero;
    return FromApi(v).ToEngineVector3();
}

ControllerButton NativeController::GetButtonState(int index) const {
    std::uint32_t mask = 0;
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetButtonState(StateHandle(index), &mask))) return NoButton;
    return static_cast<ControllerButton>(mask);
}

ControllerButton NativeController::GetButtonUp(int index) const {
    std::uint32_t mask = 0;
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetButtonUp(StateHandle(index), &mask))) return NoButton;
    return static_cast<ControllerButton>(mask);
}

ControllerButton NativeController::GetButtonDown(int index) const {
    std::uint32_t mask = 0;
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetButtonDown(StateHandle(index), &mask))) return NoButton;
    return static_cast<ControllerButton>(mask);
}

bool NativeController::IsTouching(int index) const {
    std::uint32_t touching = 0;
    return StateHandle(index) != 0 && Succeeded(::ZVControllerStateTouchState(StateHandle(index), &touching)) && touching == 1;
}

bool NativeController::GetTouchUp(int index) const {
    std::uint32_t up = 0;
    return StateHandle(index) != 0 && Succeeded(::ZVControllerStateGetTouchUp(StateHandle(index), &up)) && up == 1;
}

bool NativeController::GetTouchDown(int index) const {
    std::uint32_t down = 0;
    return StateHandle(index) != 0 && Succeeded(::ZVControllerStateGetTouchDown(StateHandle(index), &down)) && down == 1;
}

engine::Vector2 NativeController::GetTouch(int index) const {
    ZVVector2f touch{0, 0};
    if (StateHandle(index) == 0 || !Succeeded(::ZVControllerStateGetTouchPose(StateHandle(index), &touch)))
        return engine::Vector2::zero;
    return FromApi(touch).ToEngineVector2();
}

std::string NativeController::GetVersion(int index) const {
    if (m_ControllerHandle == 0) return {};
    char buffer[128] = {};
    if (!Succeeded(::ZVControllerGetVersion(m_ControllerHandle, index, buffer, static_cast<std::int32_t>(sizeof buffer))))
        return {};
    // The text ends at its first zero; the padding after it is not part of the version.
    std::string version;
    for (char c : buffer) {
        if (c == '\0') break;
        version += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    }
    return version;
}

HandednessType NativeController::GetHandednessType() const {
    std::int32_t handedness = static_cast<std::int32_t>(HandednessType::RIGHT_HANDEDNESS);
    if (m_ControllerHandle == 0) return HandednessType::RIGHT_HANDEDNESS;
    const ZVResult result = ::ZVControllerGetHandednessType(m_ControllerHandle, &handedness);
    NativeErrorListener::Check(ResultOf(result), this, "GetHandednessType", false);
    return static_cast<HandednessType>(handedness);
}

void NativeController::Pause() {
    if (m_ControllerHandle != 0) ::ZVControllerPause(m_ControllerHandle);
}

void NativeController::Resume() {
    if (m_ControllerHandle != 0) ::ZVControllerResume(m_ControllerHandle);
}

void NativeController::Stop() {
    if (m_ControllerHandle != 0) ::ZVControllerStop(m_ControllerHandle);
}

void NativeController::RecenterController(int index) {
    if (m_ControllerHandle != 0) ::ZVControllerRecenter(m_ControllerHandle, index);
}

void NativeController::TriggerHapticVibrate(int index, std::int64_t nanoseconds, float frequency, float amplitude) {
    if (m_ControllerHandle != 0) ::ZVControllerHapticVibrate(m_ControllerHandle, index, nanoseconds, frequency, amplitude);
}

void NativeController::UpdateHeadPose(const engine::Pose& pose) {
    NativeMat4f headPose;
    sdk::ConversionUtility::EnginePoseToApiPose(pose, headPose);
    const ZVMat4f native = ToApi(headPose);
    ::ZVControllerSetHeadPose(m_ControllerHandle, &native);
}

void NativeController::DestroyState(int index) {
    if (StateHandle(index) == 0) return;
    ::ZVControllerStateDestroy(m_StateHandles[index]);
    m_StateHandles[index] = 0;
}

void NativeController::Destroy() {
    if (m_ControllerHandle == 0) return;
    ::ZVControllerStop(m_ControllerHandle);
    ::ZVControllerDestroy(m_ControllerHandle);
    // The library dropped the states with the module; a second Destroy reaches nothing.
    m_ControllerHandle = 0;
    m_StateHandles.fill(0);
}

}  // namespace dirudu
