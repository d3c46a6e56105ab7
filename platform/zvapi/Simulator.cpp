/*
 * Keeps the state of the simulated glasses behind one lock; setters change it and getters hand out
 * copies. Changes the application listens for are posted to the callback thread while the lock is
 * held, and the callbacks run there later with values copied at posting time. Functions whose
 * names end in Locked need the caller to hold the lock. The clock is kept apart in atomics, so Now
 * needs no lock. Reset returns everything to its defaults and also does the constructor's set-up.
 */
#include "zvapi/Simulator.h"

#include <algorithm>
#include <chrono>

#include "engine/app/Debug.h"
#include "zvapi/CallbackThread.h"
#include "zvapi/DeviceState.h"
#include "zvapi/SimEnterprise.h"
#include "zvapi/SimSwapchain.h"
#include "zvapi/SimTrackables.h"
#include "zvapi/SimWorldMap.h"
#include "zvapi/SimSensors.h"
#include "zvapi/SimHandTracking.h"
#include "zvapi/sink/RenderSink.h"

namespace zvsim {

namespace {

// The steady clock never runs backwards, so changes to the system's date don't disturb simulated
// time.
std::int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Built on the first call; the language makes that first construction happen once even when
// threads race for it.
Simulator& Simulator::Instance() {
    static Simulator instance;
    return instance;
}

Simulator::Simulator()
    : m_State(std::make_unique<detail::DeviceState>()),
      m_Sink(std::make_unique<RenderSink>()),
      m_Enterprise(std::make_unique<SimEnterprise>()),
      m_Swapchain(std::make_unique<SimSwapchain>(*this)),
      m_Trackables(std::make_unique<SimTrackables>()),
      m_WorldMap(std::make_unique<SimWorldMap>()),
      m_HandTracking(std::make_unique<SimHandTracking>()),
      m_Callbacks(std::make_unique<CallbackThread>()),
      m_Sensors(std::make_unique<SimSensors>(*this)) {
    // Runs last because it uses the members built above. Its result is dropped: without a profile
    // the simulator still exists, with no glasses attached.
    Reset();
}

Simulator::~Simulator() {
    // The callbacks finish while the state they read is still here.
    m_Sensors.reset();
    m_Callbacks.reset();
}

bool Simulator::Reset(const SimulatorOptions& options) {
    // Must come before the lock is taken: a pending key event task takes that lock to remove its
    // event, so waiting with it held could hang.
    m_Callbacks->WaitIdle();
    m_Sensors->Reset(options);
    m_Sink->Clear();
    m_PoseLatency.Clear();
    m_Trackables->Clear();
    m_WorldMap->Clear();
    m_HandTracking->Reset();
    m_Monitor.ClearFailures();
    m_Monitor.ClearCalls();
    m_Enterprise->Reset();
    std::string error;
    // The file is read before locking, so that other threads aren't held up by the disk.
    auto profile = GlassesProfile::Load(options.profileFolder / (options.profile + ".json"), &error);
    {
        auto lock = Lock();
        detail::DeviceState& s = *m_State;
        // Handle tables are cleared, not replaced, so that no old handle is ever valid again.
        s.trackings.Clear();
        s.headTrackings.Clear();
        s.trackingPoses.Clear();
        s.hmds.Clear();
        s.glassesControls.Clear();
        s.keyEvents.Clear();
        s.renderings.Clear();
        s.frames.Clear();
        s.displays.Clear();
        s.controllers.Clear();
        s.controllerStates.Clear();
        m_Swapchain->ClearLocked();
        s.profile = profile;
        // Without a profile the glasses stay detached, whatever the options ask for.
        s.attached = options.attached && profile.has_value();
        s.wearing = true;
        s.brightness = profile ? profile->brightness : 4;
        s.temperatureLevel = ZV_TEMPERATURE_LEVEL_NORMAL;
        s.temperatures = profile ? profile->temperatures : std::array<int, 2>{35, 35};
        s.handedness = ZV_RIGHT_HANDEDNESS;
        // Seconds become nanoseconds: 0.5 s gives 500'000'000, which is also the value used
        // without a profile.
        s.modeSwitchNanos = profile ? static_cast<std::uint64_t>(profile->modeSwitchSeconds * 1e9) : 500'000'000;
        s.mainDisplay = {1080, 2400};
        s.activity = nullptr;
        s.motion = HeadMotion();
        s.livePose = engine::Pose::identity;
        s.controllerRotation = engine::Quaternion::identity;
        s.controllerOrigin = engine::Quaternion::identity;
        s.controllerButtons = 0;
        s.controllerTouching = false;
        s.controllerTouch = {0, 0};
        s.controllerCount = 1;
        s.haptics.clear();
        // The fallback is the period of 60 frames a second.
        m_FramePeriod = profile ? profile->FramePeriodNanos() : 16'666'666;
        m_ClockMode = options.clock;
        m_ManualClock = kClockStart;
        // Now measures from this moment, so the steady clock starts at kClockStart after a reset
        // just as the manual one does.
        m_SteadyStart = SteadyNanos();
    }
    // By now the state has been reset in full; false means that it has no glasses.
    if (!profile) {
        engine::Debug::LogError("[zv_api] no glasses: " + error);
        return false;
    }
    return true;
}

// Gives a default profile when none is loaded, so callers needn't handle a missing one.
GlassesProfile Simulator::profile() const {
    auto lock = Lock();
    return m_State->profile ? *m_State->profile : GlassesProfile();
}

std::uint64_t Simulator::Now() const {
    if (m_ClockMode.load(std::memory_order_relaxed) == ClockMode::Manual)
        return m_ManualClock.load(std::memory_order_relaxed);
    // Two milliseconds after a reset this is kClockStart + 2'000'000.
    return kClockStart + static_cast<std::uint64_t>(SteadyNanos() - m_SteadyStart.load(std::memory_order_relaxed));
}

void Simulator::SetClock(std::uint64_t nanos) {
    if (m_ClockMode != ClockMode::Manual) {
        engine::Debug::LogWarning("[zv_api] SetClock needs the manual clock");
        return;
    }
    m_ManualClock = nanos;
    // The time is stored first, so that the sensors find the new value when they wake.
    m_Sensors->Wake();
}

void Simulator::AdvanceClock(std::uint64_t nanos) {
    if (m_ClockMode != ClockMode::Manual) {
        engine::Debug::LogWarning("[zv_api] AdvanceClock needs the manual clock");
        return;
    }
    // An atomic addition, so steps from two threads both count: 5 ms and 5 ms move the clock by 10
    // ms.
    m_ManualClock += nanos;
    m_Sensors->Wake();
}

// Keyframes win over the live pose. A pose given to SetLivePose shows here only while there are no
// keyframes.
engine::Pose Simulator::RoomHeadPose(std::uint64_t time) const {
    auto lock = Lock();
    return m_State->motion.hasKeyframes() ? m_State->motion.Sample(time) : m_State->livePose;
}

int Simulator::LostReasonAt(std::uint64_t time) const {
    auto lock = Lock();
    // The pointer leads into the motion data, so the reason is read before the lock goes.
    const HeadMotion::Lost* lost = m_State->motion.LostAt(time);
    return lost ? lost->reason : ZV_LOST_TRACKING_REASON_NONE;
}

std::uint64_t Simulator::FramePeriod() const { return m_FramePeriod.load(std::memory_order_relaxed); }

void Simulator::AddPoseKeyframe(std::uint64_t time, const engine::Pose& pose) {
    auto lock = Lock();
    m_State->motion.AddKeyframe(time, pose);
}

void Simulator::ClearPoseKeyframes() {
    auto lock = Lock();
    m_State->motion.ClearKeyframes();
}

void Simulator::SetLivePose(const engine::Pose& pose) {
    auto lock = Lock();
    m_State->livePose = pose;
}

engine::Pose Simulator::LivePose() const {
    auto lock = Lock();
    return m_State->livePose;
}

void Simulator::AddLostTracking(std::uint64_t from, std::uint64_t to, int reason) {
    auto lock = Lock();
    m_State->motion.AddLostRange(from, to, reason);
}

void Simulator::ClearLostTracking() {
    auto lock = Lock();
    m_State->motion.ClearLostRanges();
}

void Simulator::SetModeSwitchDuration(std::uint64_t nanos) {
    auto lock = Lock();
    m_State->modeSwitchNanos = nanos;
}

void Simulator::SetWearing(bool wearing) {
    auto lock = Lock();
    detail::DeviceState& s = *m_State;
    // Glasses without this feature ignore the call and keep the worn state that Reset gave them.
    if (!s.profile || !s.profile->Supports(ZV_FEATURE_WEARING_STATUS_OF_GLASSES)) return;
    s.wearing = wearing;
    const int status = wearing ? 1 : 0;
    // The old status isn't compared, so setting the same value twice notifies listeners twice.
    s.glassesControls.ForEach([&](std::uint64_t handle, detail::GlassesControlObject& control) {
        if (!control.Listening() || !control.wear) return;
        // Captures copies, not the control, which may be gone by the time the task runs.
        m_Callbacks->Post([callback = control.wear, handle, status, user = control.wearUser] {
            callback(handle, status, user);
        });
    });
}

// Note the argument order: the quit callback takes the user pointer before the reason, while the
// wear callback takes it last.
void Simulator::PostQuitLocked(int reason) {
    m_State->glassesControls.ForEach([&](std::uint64_t handle, detail::GlassesControlObject& control) {
        if (!control.Listening() || !control.quit) return;
        m_Callbacks->Post([callback = control.quit, handle, reason, user = control.quitUser] {
            callback(handle, user, reason);
        });
    });
}

void Simulator::Unplug() {
    auto lock = Lock();
    detail::DeviceState& s = *m_State;
    // A second Unplug without a Plug between them posts nothing.
    if (!s.attached) return;
    s.attached = false;
    s.glassesControls.ForEach([&](std::uint64_t handle, detail::GlassesControlObject& control) {
        if (!control.Listening() || !control.plugOff) return;
        m_Callbacks->Post([callback = control.plugOff, handle, user = control.plugOffUser] { callback(handle, user); });
    });
    // Posted after the loop, so each plug-off callback is queued ahead of the quit ones.
    PostQuitLocked(ZV_GLASSES_DEVICE_DISCONNECT);
}

// Attaches only when a profile is loaded, and posts no callback.
void Simulator::Plug() {
    auto lock = Lock();
    m_State->attached = m_State->profile.has_value();
}

bool Simulator::attached() const {
    auto lock = Lock();
    return m_State->attached;
}

void Simulator::NotifyQuit(int reason) {
    auto lock = Lock();
    PostQuitLocked(reason);
}

void Simulator::PostKeyEventLocked(int type, int function, int param) {
    detail::DeviceState& s = *m_State;
    s.glassesControls.ForEach([&](std::uint64_t handle, detail::GlassesControlObject& control) {
        if (!control.Listening() || !control.keyEvent) return;
        // The key event lives while its callback runs.
        const std::uint64_t keyEvent = s.keyEvents.Add({handle, type, function, param});
        // The callback runs without the lock, which is taken only afterwards to remove the event.
        // Each listening control gets an event of its own, so one callback's end doesn't
        // invalidate another's event.
        m_Callbacks->Post([this, callback = control.keyEvent, handle, keyEvent, user = control.keyEventUser] {
            callback(handle, keyEvent, user);
            auto lock = Lock();
            m_State->keyEvents.Remove(keyEvent);
        });
    });
}

void Simulator::PressBrightnessKey(bool up) {
    auto lock = Lock();
    detail::DeviceState& s = *m_State;
    const int before = s.brightness;
    // At ZV_BRIGHTNESS_MAX a press up leaves the value as it was: the key callback is still
    // posted, the value callback is not.
    s.brightness = std::clamp(before + (up ? 1 : -1), ZV_BRIGHTNESS_MIN, ZV_BRIGHTNESS_MAX);
    const int key = up ? ZV_BRIGHTNESS_KEY_UP : ZV_BRIGHTNESS_KEY_DOWN;
    const int value = s.brightness;
    s.glassesControls.ForEach([&](std::uint64_t handle, detail::GlassesControlObject& control) {
        if (!control.Listening()) return;
        if (control.brightnessKey)
            m_Callbacks->Post([callback = control.brightnessKey, handle, key, user = control.brightnessKeyUser] {
                callback(handle, key, user);
            });
        if (control.brightnessValue && value != before)
            m_Callbacks->Post([callback = control.brightnessValue, handle, value, user = control.brightnessValueUser] {
                callback(handle, value, user);
            });
    });
    // The same press also goes out as a general key event, with the brightness after the press as
    // its parameter.
    PostKeyEventLocked(up ? ZV_KEY_TYPE_INCREASE_KEY : ZV_KEY_TYPE_DECREASE_KEY,
                       up ? ZV_KEY_FUNCTION_INCREASE_BRIGHTNESS : ZV_KEY_FUNCTION_DECREASE_BRIGHTNESS, value);
}

void Simulator::SendKeyEvent(int type, int function, int param) {
    auto lock = Lock();
    PostKeyEventLocked(type, function, param);
}

void Simulator::SetTemperatureLevel(int level) {
    auto lock = Lock();
    // Levels beyond either end are brought to the nearest valid one.
    m_State->temperatureLevel = std::clamp(level, ZV_TEMPERATURE_LEVEL_NORMAL, ZV_TEMPERATURE_LEVEL_HOT);
}

void Simulator::SetTemperature(int position, int celsius) {
    if (position != ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD && position != ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE) {
        engine::Debug::LogWarning("[zv_api] no temperature position " + std::to_string(position));
        return;
    }
    auto lock = Lock();
    // Positions count from 1 and the array from 0, so position 1 lands in slot 0. The check above
    // keeps the index inside the array.
    m_State->temperatures[static_cast<std::size_t>(position - 1)] = celsius;
}

int Simulator::Brightness() const {
    auto lock = Lock();
    return m_State->brightness;
}

void Simulator::SetControllerRotation(const engine::Quaternion& rotation) {
    auto lock = Lock();
    m_State->controllerRotation = rotation;
}

engine::Quaternion Simulator::ControllerRotation() const {
    auto lock = Lock();
    return m_State->controllerRotation;
}

void Simulator::SetControllerTouch(bool touching, float x, float y) {
    auto lock = Lock();
    m_State->controllerTouching = touching;
    // An x of 1.5 is stored as 1. Once the touch ends the point returns to the centre, so no old
    // position lingers.
    m_State->controllerTouch = touching ? ZVVector2f{std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)}
                                        : ZVVector2f{0, 0};
}

void Simulator::SetControllerButtons(std::uint32_t buttons) {
    auto lock = Lock();
    m_State->controllerButtons = buttons;
}

void Simulator::SetControllerCount(int count) {
    auto lock = Lock();
    // A negative count is stored as 0.
    m_State->controllerCount = std::max(count, 0);
}

std::optional<ZVMat4f> Simulator::ControllerHeadPose(std::uint64_t controllerHandle) const {
    auto lock = Lock();
    const detail::ControllerObject* controller = m_State->controllers.Find(controllerHandle);
    // An unknown handle and a controller without a head pose give the same empty result.
    return controller ? controller->headPose : std::nullopt;
}

void Simulator::SetHandedness(int handedness) {
    auto lock = Lock();
    // Any value other than left counts as right.
    m_State->handedness = handedness == ZV_LEFT_HANDEDNESS ? ZV_LEFT_HANDEDNESS : ZV_RIGHT_HANDEDNESS;
}

std::vector<HapticPulse> Simulator::Haptics() const {
    auto lock = Lock();
    return m_State->haptics;
}

void Simulator::SetMainDisplayResolution(int width, int height) {
    if (width < 1 || height < 1) {
        engine::Debug::LogError("[zv_api] the main display needs a positive size");
        return;
    }
    auto lock = Lock();
    detail::DeviceState& s = *m_State;
    // Setting the present size again notifies nobody.
    if (s.mainDisplay.width == width && s.mainDisplay.height == height) return;
    s.mainDisplay = {width, height};
    s.displays.ForEach([&](std::uint64_t, detail::DisplayObject& display) {
        if (display.state != detail::ModuleState::Running || !display.resolution) return;
        // Width and height are copied into the task, so two quick changes each report their own
        // size.
        m_Callbacks->Post([callback = display.resolution, width, height] { callback(width, height); });
    });
}

ZVResolution Simulator::MainDisplayResolution() const {
    auto lock = Lock();
    return m_State->mainDisplay;
}

std::thread::id Simulator::CallbackThreadId() const { return m_Callbacks->id(); }

// Don't call this with the simulator's lock held: key event tasks need it to finish.
void Simulator::WaitForCallbacks() { m_Callbacks->WaitIdle(); }

}  // namespace zvsim
