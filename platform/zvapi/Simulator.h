#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/math/Pose.h"
#include "zvapi/ApiMonitor.h"
#include "zvapi/GlassesProfile.h"
#include "zvapi/PoseLatency.h"
#include "zvapi/zv_api.h"

namespace zvsim {

namespace detail {
struct DeviceState;
}
class CallbackThread;
class RenderSink;
class SimEnterprise;
class SimSwapchain;
class SimTrackables;
class SimWorldMap;
class SimSensors;
class SimHandTracking;

enum class ClockMode {
    // The steady clock, from Reset on.
    Steady,
    // Moves only with SetClock and AdvanceClock (tests, scripted runs).
    Manual,
};

struct SimulatorOptions {
    // A profile of profileFolder: "<profile>.json".
    std::string profile = "Kestrel";
    std::filesystem::path profileFolder = GlassesProfile::DefaultFolder();
    ClockMode clock = ClockMode::Steady;
    // False: the glasses are not plugged in (modules cannot be created or started).
    bool attached = true;
};

struct HapticPulse {
    int index = 0;
    std::int64_t durationNanos = 0;
    float frequency = 0;
    float amplitude = 0;
};

// The simulated glasses behind zv_api, and the control API that tests, the script and the
// window drive them with. One simulator serves the process (Instance); Reset gives fresh glasses
// and invalidates every handle. Thread-safe: the library's calls and the control API lock inside;
// callbacks run on the simulator's own thread, outside the lock, so they may call the library.
class Simulator {
public:
    // The glasses' clock starts here, so that no real time stamp reads as "unset" (0).
    static constexpr std::uint64_t kClockStart = 1'000'000'000ull;

    static Simulator& Instance();
    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Fresh glasses with the options' profile and clock: every handle, callback, script entry,
    // injected failure, logged call and sink frame goes; callbacks in flight finish first.
    // False (logged) when the profile cannot be loaded: the glasses then read as unplugged.
    bool Reset(const SimulatorOptions& options = {});
    // The model in use (a copy; the default model when none loaded).
    GlassesProfile profile() const;

    // The glasses' clock in nanoseconds.
    std::uint64_t Now() const;
    ClockMode clockMode() const { return m_ClockMode.load(); }
    // Manual clock only (ignored, with a warning, on the steady clock).
    void SetClock(std::uint64_t nanos);
    void AdvanceClock(std::uint64_t nanos);
    // One display period of the model.
    std::uint64_t FramePeriod() const;

    // Head poses, in the engine frame. With keyframes the head follows them; without, it holds
    // the live pose that the window's keys and mouse move.
    void AddPoseKeyframe(std::uint64_t time, const engine::Pose& pose);
    void ClearPoseKeyframes();
    void SetLivePose(const engine::Pose& pose);
    engine::Pose LivePose() const;
    // Where the head is in the room at a time: the keyframes' pose, or the live pose without them
    // (the tracking's origin and lost ranges aside).
    engine::Pose RoomHeadPose(std::uint64_t time) const;
    // The reason tracking is lost for at a time (scripted ranges), ZV_LOST_TRACKING_REASON_NONE
    // while it is not.
    int LostReasonAt(std::uint64_t time) const;
    // Tracking is lost for reason in [from, to) on the glasses' clock.
    void AddLostTracking(std::uint64_t from, std::uint64_t to, int reason);
    void ClearLostTracking();
    // How long a tracking-mode switch reports INITIALIZING (the model's default after Reset).
    void SetModeSwitchDuration(std::uint64_t nanos);

    // Glasses control notices, delivered to the started glasses controls' callbacks.
    void SetWearing(bool wearing);
    // Unplugs: the disconnected notice and the quit notice with GLASSES_DEVICE_DISCONNECT; modules
    // can no longer be created, started or resumed, and poses cannot be acquired.
    void Unplug();
    void Plug();
    bool attached() const;
    // The quit notice with a reason (NOTIFY_TO_QUIT_APP, NOTIFY_GOTO_SLEEP).
    void NotifyQuit(int reason);
    // The brightness key on the glasses: the key notice, the new level (kept in 0..7) when it
    // changed, and the key event of the increase or decrease key.
    void PressBrightnessKey(bool up);
    void SendKeyEvent(int type, int function, int param);
    void SetTemperatureLevel(int level);
    // Degrees Celsius at a ZV_TEMPERATURE_POSITION_* (the profile's at Reset).
    void SetTemperature(int position, int celsius);
    int Brightness() const;

    // The controller's input where no simulated phone gives it: rotation in the engine frame,
    // touch pad in -1..1, ZV_CONTROLLER_BUTTON_* bits.
    void SetControllerRotation(const engine::Quaternion& rotation);
    engine::Quaternion ControllerRotation() const;
    void SetControllerTouch(bool touching, float x, float y);
    void SetControllerButtons(std::uint32_t buttons);
    // How many controllers the module reports (1 after Reset); each reads the input above.
    void SetControllerCount(int count);
    void SetHandedness(int handedness);
    std::vector<HapticPulse> Haptics() const;
    // The head pose last handed to a controller module (native frame), or nothing.
    std::optional<ZVMat4f> ControllerHeadPose(std::uint64_t controllerHandle) const;

    // The phone's main display size; a change reaches the started displays' callbacks.
    void SetMainDisplayResolution(int width, int height);
    ZVResolution MainDisplayResolution() const;

    // Failure injection and the call log (see ApiMonitor).
    void InjectFailure(const std::string& function, ZVResult result, int times = 1) {
        m_Monitor.InjectFailure(function, result, times);
    }
    void ClearFailures() { m_Monitor.ClearFailures(); }
    std::vector<ApiCall> Calls() const { return m_Monitor.Calls(); }
    std::size_t CountCalls(const std::string& function) const { return m_Monitor.CountCalls(function); }
    void ClearCalls() { m_Monitor.ClearCalls(); }

    // The thread the callbacks run on, and a wait until those queued so far have run.
    std::thread::id CallbackThreadId() const;
    void WaitForCallbacks();

    RenderSink& sink() { return *m_Sink; }
    // From each head pose reported to the submit of the frame rendered with it.
    PoseLatency& poseLatency() { return m_PoseLatency; }
    // The enterprise extras: version and status texts, display mode, light, duty, sensors, IPD.
    SimEnterprise& enterprise() { return *m_Enterprise; }
    // The compositor's layers, viewports and frames.
    SimSwapchain& swapchain() { return *m_Swapchain; }

    // The world's planes and images and the library's trackables group (see SimTrackables).
    SimTrackables& trackables() { return *m_Trackables; }
    // The trackings' anchors and map databases, and the room (see SimWorldMap).
    SimWorldMap& worldMap() { return *m_WorldMap; }
    // The gray cameras, IMU, magnetometer and IMU calibration (see SimSensors).
    SimSensors& sensors() { return *m_Sensors; }
    // The hand-tracking module and the hands it sees (see SimHandTracking).
    SimHandTracking& handTracking() { return *m_HandTracking; }

    // For the library's functions (api/).
    ApiMonitor& monitor() { return m_Monitor; }
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(m_Mutex); }
    detail::DeviceState& state() { return *m_State; }
    CallbackThread& callbacks() { return *m_Callbacks; }

private:
    void PostKeyEventLocked(int type, int function, int param);
    void PostQuitLocked(int reason);

    mutable std::mutex m_Mutex;
    std::unique_ptr<detail::DeviceState> m_State;
    ApiMonitor m_Monitor;
    std::atomic<ClockMode> m_ClockMode{ClockMode::Steady};
    std::atomic<std::uint64_t> m_ManualClock{kClockStart};
    std::atomic<std::int64_t> m_SteadyStart{0};
    std::atomic<std::uint64_t> m_FramePeriod{16'666'666};
    std::unique_ptr<RenderSink> m_Sink;
    PoseLatency m_PoseLatency;
    std::unique_ptr<SimEnterprise> m_Enterprise;
    std::unique_ptr<SimSwapchain> m_Swapchain;
    std::unique_ptr<SimTrackables> m_Trackables;
    std::unique_ptr<SimWorldMap> m_WorldMap;
    std::unique_ptr<SimHandTracking> m_HandTracking;
    // Last: the thread stops first, before the state its callbacks read goes away.
    std::unique_ptr<CallbackThread> m_Callbacks;
    // Its thread reads the device state; stopped first of all.
    std::unique_ptr<SimSensors> m_Sensors;
};

}  // namespace zvsim
