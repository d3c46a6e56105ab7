/*
 * Test doubles for the parts that a session drives. Most of them do no work and append a line such
 * as "tracking.Start" to a CallLog shared by all the parts of one test, so a test can check the
 * order of calls across parts and threads. Doubles made through a constructor take the log by
 * reference; the components get a pointer after they are added. In both cases the log has to
 * outlive the double. The error tip and the pose tracker write no log and keep their values in
 * public fields for the test to read or set.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/session/IGlassesErrorTip.h"
#include "sdk/core/session/ISessionConfigration.h"
#include "sdk/core/session/ISessionInput.h"
#include "sdk/core/session/ISessionRenderer.h"
#include "sdk/core/session/ISessionTracking.h"
#include "sdk/core/session/ISessionVirtualDisplayer.h"

namespace dirudu::testing {

// The calls the parts of a session receive, in order, from the main thread and the worker.
class CallLog {
public:
    void Add(std::string call) {
        std::lock_guard lock(m_Lock);
        m_Calls.push_back(std::move(call));
    }
    // Returns a copy made under the lock, so the caller can walk through it while the worker goes
    // on adding; calls that come later are not in it.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(m_Lock);
        return m_Calls;
    }
    // The calls that start with `prefix`, in order.
    std::vector<std::string> Of(const std::string& prefix) const {
        std::vector<std::string> found;
        // Calls() takes the lock itself, and std::mutex is not recursive, so holding m_Lock here
        // as well would deadlock. A match must begin at the first character: "device." finds
        // "device.Start", while "Start" finds nothing.
        for (const std::string& call : Calls())
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }
    void Clear() {
        std::lock_guard lock(m_Lock);
        m_Calls.clear();
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Calls;
};

class RecordingTracking : public ISessionTracking {
public:
    explicit RecordingTracking(CallLog& log) : m_Log(log) {}
    bool InitTrackingMode(TrackingMode mode) override {
        // The mode is logged as its underlying number, so a mode of value 1 gives
        // "tracking.InitTrackingMode(1)". Tests that compare these strings depend on the order of
        // the enumerators.
        m_Log.Add("tracking.InitTrackingMode(" + std::to_string(static_cast<int>(mode)) + ")");
        return true;
    }
    void Recenter() override { m_Log.Add("tracking.Recenter"); }
    bool SwitchTrackingMode(TrackingMode mode) override {
        m_Log.Add("tracking.SwitchTrackingMode(" + std::to_string(static_cast<int>(mode)) + ")");
        return true;
    }
    // No head poses: the session's frame step is a part of its own in these tests.
    bool GetHeadPose(engine::Pose&, std::uint64_t) override { return false; }
    std::uint64_t GetHMDTimeNanos() override { return 0; }
    // The false result comes with the output arguments left as the caller passed them, so they
    // hold nothing to read.
    bool GetFramePresentHeadPose(engine::Pose&, LostTrackingReason&, std::uint64_t&) override { return false; }
    bool GetFramePresentTimeByCount(int, std::uint64_t&) override { return false; }
    void Start() override { m_Log.Add("tracking.Start"); }
    void Pause() override { m_Log.Add("tracking.Pause"); }
    void Resume() override { m_Log.Add("tracking.Resume"); }
    void Stop() override { m_Log.Add("tracking.Stop"); }

private:
    CallLog& m_Log;
};

class RecordingTrackables : public ILifecycle {
public:
    explicit RecordingTrackables(CallLog& log) : m_Log(log) {}
    void Start() override { m_Log.Add("trackables.Start"); }
    void Pause() override { m_Log.Add("trackables.Pause"); }
    void Resume() override { m_Log.Add("trackables.Resume"); }
    void Stop() override { m_Log.Add("trackables.Stop"); }

private:
    CallLog& m_Log;
};

class RecordingConfigration : public ISessionConfigration {
public:
    explicit RecordingConfigration(CallLog& log) : m_Log(log) {}
    void UpdateConfig(const std::shared_ptr<ZVSessionConfig>&) override { m_Log.Add("config.UpdateConfig"); }

private:
    CallLog& m_Log;
};

class RecordingRenderer : public engine::Behaviour, public ISessionRenderer {
public:
    // AddComponent passes no constructor arguments, so the log arrives as a pointer set
    // afterwards. The methods use it without a null check: set it before the session makes its
    // first call.
    CallLog* Log = nullptr;
    engine::Ref<engine::Camera> Left;
    engine::Ref<engine::Camera> Right;
    void Initialize(const engine::Ref<engine::Camera>& left, const engine::Ref<engine::Camera>& right) override {
        Left = left;
        Right = right;
        Log->Add("renderer.Initialize");
    }
    void Pause() override { Log->Add("renderer.Pause"); }
    bool IsRunning() const override { return Running; }
    // Pause and Resume are only logged and leave this flag alone; a test that needs a renderer at
    // rest sets it to false itself.
    bool Running = true;
    void Resume() override { Log->Add("renderer.Resume"); }
    void Destroy() override { Log->Add("renderer.Destroy"); }
};

class RecordingDisplayer : public engine::Behaviour, public ISessionVirtualDisplayer {
public:
    // To be set before Stop is called, as for the renderer.
    CallLog* Log = nullptr;
    void Stop() override { Log->Add("displayer.Stop"); }
};

class RecordingInput : public ISessionInput {
public:
    explicit RecordingInput(CallLog& log) : m_Log(log) {}
    // Empty until a test assigns it; SceneObject() hands back whatever is here at the time of the
    // call.
    engine::Ref<engine::SceneObject> Object;
    void Destroy() override { m_Log.Add("input.Destroy"); }
    engine::Ref<engine::SceneObject> SceneObject() const override { return Object; }

private:
    CallLog& m_Log;
};

// Available glasses of one model that record the session's lifecycle calls.
class RecordingDevice : public ZVDeviceSubsystem {
public:
    RecordingDevice(CallLog& log, ZVDeviceType type) : m_Log(log), m_Type(type) {}
    bool IsAvailable() const override { return true; }
    int GetBrightness() const override { return 0; }
    void SetBrightness(int) override {}
    int ReadTemperature(NativeGlassesTemperaturePosition) const override { return 0; }
    void Start() override {
        // The entry is added before the base class acts, so it stands ahead of anything the base
        // call might cause to be logged. The base call has to stay, since this override would
        // otherwise replace the subsystem's own start; the same goes for the three methods below.
        m_Log.Add("device.Start");
        IntegratedSubsystem<>::Start();
    }
    void Pause() override {
        m_Log.Add("device.Pause");
        IntegratedSubsystem<>::Pause();
    }
    void Resume() override {
        m_Log.Add("device.Resume");
        IntegratedSubsystem<>::Resume();
    }
    void Stop() override {
        m_Log.Add("device.Stop");
        IntegratedSubsystem<>::Stop();
    }

protected:
    // The model is given at construction and stays the same for the life of the device.
    ZVDeviceType ReadDeviceType() const override { return m_Type; }

private:
    CallLog& m_Log;
    ZVDeviceType m_Type;
};

// The error tip's panel: keeps what the session hands it.
class RecordingErrorTip : public engine::Behaviour, public IGlassesErrorTip {
public:
    void Init(std::string msg, std::function<void()> confirm) override {
        // A second Init replaces the text and the callback of the first. Nothing here calls
        // Confirm: the test does so in place of the user, and only after Init, because calling an
        // empty std::function throws.
        Text = std::move(msg);
        Confirm = std::move(confirm);
    }
    std::string Text;
    std::function<void()> Confirm;
};

// A pose tracker whose adapted type is set by the test.
class AdaptingPoseTracker : public ZVHMDPoseTracker {
public:
    TrackingType Adapted = TrackingType::Tracking6Dof;
    bool ModeChanging = false;
    int Adaptations = 0;
    void AutoAdaptTrackingType() override {
        ++Adaptations;
        // Overwrites the type the tracker had before, so a test chooses the outcome through
        // Adapted and not through m_TrackingType. Adaptations tells it how often the session
        // asked.
        m_TrackingType = Adapted;
    }
    bool IsTrackModeChanging() const override { return ModeChanging; }
};

}  // namespace dirudu::testing
