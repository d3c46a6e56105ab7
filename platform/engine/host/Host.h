#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/TypeId.h"
#include "engine/host/FramePhase.h"

namespace engine {

namespace detail {
class World;
}

// Manual: every frame is manualStep long and Run does not wait. Real: frames are as long as they
// take, paced to the target frame rate in Run. Paced: every frame is manualStep long, as in
// manual, while Run waits as in real, so what counts frames and what counts seconds agree however
// slow the machine is; a frame waits no longer than its step, so the app's seconds keep up with
// the wall's when frames are quick (a target frame rate below the step's does not slow them).
enum class ClockMode { Manual, Real, Paced };

struct HostOptions {
    std::string dataFolder = "data";
    std::string assetsFolder = "assets";
    // Empty: a fresh temporary folder, removed with the host.
    std::string persistentFolder;
    // Empty: <persistent>/cache.
    std::string cacheFolder;
    // Empty: <assets>/StreamingAssets.
    std::string streamingAssetsFolder;
    ClockMode clock = ClockMode::Manual;
    // Frame length of the manual clock in RunFrames/Run.
    float manualStep = 1.0f / 60.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    std::string identifier = "ai.zelvo.dirudu.space";
    std::string productName = "Dirudu";
    // Echo the log to stderr (also on when DIRUDU_LOG is set).
    bool logToConsole = false;
    // Keep the CPU time of every frame (frameCpuTimes()).
    bool recordFrameTimes = false;
};

// State an engine area keeps per host (physics world, tween manager, scene list...): created on
// first use through Host::Service<T>() and destroyed with the host, after every object is gone.
class HostService {
public:
    virtual ~HostService() = default;
};

// Runs the engine. One host is active at a time and owns the world: creating it resets the
// engine's statics (time, application, system info, execution order, main-thread queue), and
// destroying it sends OnApplicationQuit, destroys every object and then every service.
// Each test builds its own host and drives it with the manual clock.
class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* Current();

    const HostOptions& options() const { return m_Options; }

    // Runs frames with the configured clock (manual and paced: manualStep each; real: measured), unpaced.
    // Stops early once the application quits. Returns the frames run.
    int RunFrames(int count);
    // One frame of the given length (the manual clock's single step).
    void Step(float deltaSeconds);
    // Runs until Quit (or maxFrames when >= 0), pacing the real clock to the target frame rate and
    // the paced one to it or to manualStep, whichever is shorter.
    int Run(int maxFrames = -1);

    // Sends OnApplicationPause/OnApplicationFocus to the active behaviours.
    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);

    // Per-frame systems of the other engine areas and of the app, by unique name (adding a name
    // again replaces it). Within a phase they run by order, then registration.
    void AddSystem(std::string name, FramePhase phase, std::function<void()> callback, int order = 0);
    bool RemoveSystem(std::string_view name);
    bool HasSystem(std::string_view name) const;

    template <class T>
    T& Service() {
        if (HostService* existing = FindService(TypeIdOf<T>())) return static_cast<T&>(*existing);
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddService(TypeIdOf<T>(), std::move(created));
        return ref;
    }
    // The current host's service, or nullptr when no host runs.
    template <class T>
    static T* CurrentService() {
        Host* host = Current();
        return host ? &host->Service<T>() : nullptr;
    }

    bool hasQuit() const { return m_Quit; }
    double lastFrameCpuSeconds() const { return m_LastFrameCpu; }
    const std::vector<double>& frameCpuTimes() const { return m_FrameCpuTimes; }

private:
    struct System;

    void Frame(double unscaledDelta);
    void RunSystems(FramePhase phase);
    void HandleQuit();
    void Shutdown();
    HostService* FindService(TypeId type) const;
    void AddService(TypeId type, std::unique_ptr<HostService> service);
    double RealSeconds() const;
    // The coming frame's length: the manual step, or on the real clock the time since the last frame.
    double NextFrameLength(std::chrono::steady_clock::time_point frameStart);

    // Read from any thread (a background thread asks whether it may take the main thread's part).
    static std::atomic<Host*> s_Current;

    HostOptions m_Options;
    std::unique_ptr<detail::World> m_World;
    std::vector<std::shared_ptr<System>> m_Systems;
    bool m_SystemsDirty = false;
    std::uint64_t m_NextSystemSequence = 0;
    std::vector<std::pair<TypeId, std::unique_ptr<HostService>>> m_Services;
    std::string m_TemporaryPersistent;
    std::chrono::steady_clock::time_point m_Start;
    std::chrono::steady_clock::time_point m_LastFrameStart;
    bool m_FirstRealFrame = true;
    double m_ManualRealtime = 0.0;
    double m_LastFrameCpu = 0.0;
    std::vector<double> m_FrameCpuTimes;
    bool m_InFrame = false;
    bool m_Quit = false;
};

}  // namespace engine
