/*
 * Feeds the shared controller states from the native controller module. The first Update only
 * starts the module; later ones push the head pose, refresh each state, let the parser rewrite it,
 * time the HOME button and finally carry out a pending recentre. Both a long HOME press and an
 * outside caller ask for a recentre through one flag. The calls that reach the module check that
 * it exists, since it is absent before the first update, after a failed start and after OnDestroy.
 */
#include "sdk/input/providers/ZVControllerProvider.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/NativeController.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/helpers/PhoneVibrateTool.h"
#include "sdk/input/state/ControllerStateParseUtility.h"

namespace dirudu {

ZVControllerProvider::ZVControllerProvider(ControllerStates& states) : ControllerProviderBase(states) {}

ZVControllerProvider::~ZVControllerProvider() = default;

int ZVControllerProvider::ControllerCount() const {
    if (!m_Inited || !m_NativeController) return 0;
    return m_NativeController->GetControllerCount();
}

void ZVControllerProvider::OnPause() {
    if (m_NativeController) m_NativeController->Pause();
}

void ZVControllerProvider::OnResume() {
    if (m_NativeController) m_NativeController->Resume();
}

void ZVControllerProvider::OnDestroy() {
    if (!m_NativeController) return;
    // The module is shut down explicitly before its wrapper is released.
    m_NativeController->Destroy();
    m_NativeController.reset();
    // A provider kept for a later input system starts a module of its own then.
    m_Inited = false;
    m_NeedInit = true;
}

void ZVControllerProvider::Update() {
    // Several calls in one frame do the work once. A second pass would add the frame time to the
    // HOME timers twice and clear the recentre flags just raised.
    if (engine::Time::frameCount() == m_ProcessedFrame) return;
    m_ProcessedFrame = engine::Time::frameCount();
    if (m_NeedInit) {
        Initialise();
        return;
    }
    // A recentre is news for one frame, also for the states no controller refreshes any more.
    for (ControllerState& state : states) state.recentered = false;
    // Limits the native count to the states there are. Before a successful start ControllerCount
    // is 0, so the next line returns; a recentre asked for meanwhile stays pending until a
    // controller is present.
    const int count = std::min<int>(ControllerCount(), static_cast<int>(states.size()));
    if (!m_Inited || count < 1) return;
    // The head pose is handed over before the controllers are refreshed, and only when positions
    // are available and a camera centre exists.
    if (ZVInput::GetControllerAvailableFeature(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_POSITION)) {
        if (engine::Ref<engine::Transform> center = ZVInput::CameraCenter())
            m_NativeController->UpdateHeadPose(engine::Pose(center->position(), center->rotation()));
    }
    for (int index = 0; index < count; ++index) UpdateState(index);
    // After every state is refreshed: a state updated later in the frame would clear the flag.
    if (m_NeedRecenter) {
        for (int index = 0; index < count; ++index) {
            states[index].recentered = true;
            m_NativeController->RecenterController(index);
        }
        m_NeedRecenter = false;
    }
}

void ZVControllerProvider::Initialise() {
    auto native = std::make_unique<NativeController>();
    if (native->Init()) {
        m_NativeController = std::move(native);
        m_Inited = true;
        ZVDebugger::Info("[ZVControllerProvider] Init Succeed");
    } else {
        // A module that started before a state failed would run on unowned.
        native->Destroy();
        ZVDebugger::Error("[ZVControllerProvider] Init Failed !!");
    }
    // After a failed start m_NativeController is still empty, so the logged version is blank.
    ZVDebugger::Info("[ZVInput] version:" + GetVersion(0));
    // Cleared on success and failure alike, which is what keeps a failed start from being repeated
    // each frame. OnDestroy sets it again.
    m_NeedInit = false;
}

void ZVControllerProvider::UpdateState(int index) {
    NativeController& native = *m_NativeController;
    ControllerState& state = states[index];
    // The module refreshes its own data first; the getters below then read this frame's values.
    native.UpdateState(index);
    state.controllerType = native.GetControllerType(index);
    state.availableFeature = native.GetAvailableFeatures(index);
    state.connectionState = native.GetConnectionState(index);
    const engine::Pose pose = native.GetPose(index);
    state.rotation = pose.rotation;
    state.position = pose.position;
    state.gyro = native.GetGyro(index);
    state.accel = native.GetAccel(index);
    state.mag = native.GetMag(index);
    state.touchPos = native.GetTouch(index);
    state.isTouching = native.IsTouching(index);
    state.recentered = false;
    state.isCharging = native.IsCharging(index);
    state.batteryLevel = native.GetBatteryLevel(index);
    state.buttonsState = native.GetButtonState(index);
    state.buttonsDown = native.GetButtonDown(index);
    state.buttonsUp = native.GetButtonUp(index);
    // The parser runs once all raw fields are in place, as it may rewrite any of them. The HOME
    // check comes after it and so sees the parsed buttons, not the raw ones.
    if (IControllerStateParser* parser = ControllerStateParseUtility::GetControllerStateParser(state.controllerType, index))
        parser->ParserControllerState(state);
    CheckHomeLongPress(index);
}

void ZVControllerProvider::CheckHomeLongPress(int index) {
    float& timer = homePressingTimerArr[index];
    if (!states[index].GetButton(ControllerButton::HOME)) {
        timer = 0;
        return;
    }
    timer += engine::Time::deltaTime();
    // With frames of 0.5 s the timer reads 0.5, 1.0 and then 1.5, which passes 1.1 and recentres
    // on the third frame. At the lowest float, adding a frame time is lost in rounding, so the
    // timer stays there until HOME is released and it returns to zero.
    if (timer > HOME_LONG_PRESS_TIME) {
        // The same hold cannot recentre again.
        timer = std::numeric_limits<float>::lowest();
        Recenter();
    }
}

// Only raises the flag. Update acts on it after its state loop, so a long press found in that loop
// is served in the same frame.
void ZVControllerProvider::Recenter() { m_NeedRecenter = true; }

void ZVControllerProvider::TriggerHapticVibration(int controllerIndex, float durationSeconds, float frequency,
                                                  float amplitude) {
    // The index is checked against the states, not against the number of connected controllers.
    if (!m_Inited || controllerIndex < 0 || controllerIndex >= static_cast<int>(states.size())) return;
    // The phone takes only a duration; frequency and amplitude are dropped on this path.
    if (states[controllerIndex].controllerType == ControllerType::CONTROLLER_TYPE_PHONE) {
        PhoneVibrateTool::TriggerVibrate(durationSeconds);
        return;
    }
    if (m_NativeController &&
        ZVInput::GetControllerAvailableFeature(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_HAPTIC_VIBRATE)) {
        // Half a second becomes 500000000. The 64-bit type matters, as 3 s is already more
        // nanoseconds than a 32-bit integer holds.
        const auto nanoseconds = static_cast<std::int64_t>(static_cast<double>(durationSeconds) * 1e9);
        m_NativeController->TriggerHapticVibrate(controllerIndex, nanoseconds, frequency, amplitude);
    }
}

std::string ZVControllerProvider::GetVersion(int index) const {
    return m_NativeController ? m_NativeController->GetVersion(index) : std::string();
}

// Right is the answer for everything but a module that reports left, including when there is no
// module.
ControllerHandEnum ZVControllerProvider::GetHandednessType() const {
    return m_NativeController && m_NativeController->GetHandednessType() == HandednessType::LEFT_HANDEDNESS
               ? ControllerHandEnum::Left
               : ControllerHandEnum::Right;
}

}  // namespace dirudu
