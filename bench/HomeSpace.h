#pragma once

// The home space as the end-to-end run leaves it (status bar, icon pages and wall, one phone
// application in a window, laser and reticle, both eyes, and on asking a browser window with the
// wall's welcome page), built as the simulator builds it, headless on the manual clock,
// and its frames measured: our own CPU time on the main and the render thread, and for each frame
// the time from the head pose the glasses reported to the submit of the frame rendered with it.
// The glasses SDK's session starts once a process, so each program measures one home.
#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/dirudu/BundleInstall.h"
#include "app/dirudu/InProcessServices.h"
#include "app/dirudu/Registrations.h"
#include "app/dirudu/WindowOpenTools.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"
#include "engine/scene/SceneManager.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/net/EncryptionUtility.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/Main.h"
#include "mvc/Facade.h"
#include "home/shell/startup/LoadingScene.h"
#include "home/shell/startup/StartupScenes.h"
#include "phone/Phone.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ZVInput.h"
#include "zvapi/HostLink.h"
#include "zvapi/PhoneLink.h"
#include "zvapi/Simulator.h"
#include "zvapi/sink/RenderSink.h"
#include <DiruduSourceDir.h>

namespace homebench {

using namespace dirudu;
namespace fs = std::filesystem;

inline constexpr const char* kWindowPackage = "com.example.notes";

inline double ClockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs frames until done, at most limit frames; false when done never came.
template <class Done>
inline bool RunUntil(engine::Host& host, Done done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        host.RunFrames(1);
    }
    return done();
}

// The simulator's start with the shipped assets and the embedded default world, through the
// loading scene into the home, one window open and the laser on it.
class HomeSpace {
public:
    explicit HomeSpace(engine::RendererType renderer) : m_Folder(fs::temp_directory_path() / ("dirudu-home-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(m_Folder);
        phone::PhoneOptions phoneOptions;
        phoneOptions.dataFolder = m_Folder / "phone";
        phoneOptions.assetsFolder = fs::path(DIRUDU_SOURCE_DIR) / "data" / "phone";
        m_Phone = std::make_unique<phone::Phone>(phoneOptions);
        std::string error;
        if (!m_Services.Start(*m_Phone, error)) return;
        Registrations::RegisterAndroid();
        Registrations::RegisterSdk();
        Registrations::RegisterApps();
        Registrations::RegisterHome();
        engine::HostOptions options;
        options.assetsFolder = (fs::path(DIRUDU_SOURCE_DIR) / "assets").string();
        options.streamingAssetsFolder = options.assetsFolder;
        options.dataFolder = (fs::path(DIRUDU_SOURCE_DIR) / "data").string();
        options.persistentFolder = (m_Folder / "persistent").string();
        InstallBundles(fs::path(options.dataFolder) / "bundles", fs::path(options.persistentFolder) / "resources");
        m_Host = std::make_unique<engine::Host>(options);
        LoadingScene::InitializeLogSettings();
        zvsim::SimulatorOptions glasses;
        glasses.profileFolder = fs::path(DIRUDU_SOURCE_DIR) / "data" / "glasses";
        glasses.clock = zvsim::ClockMode::Manual;
        if (!Glasses().Reset(glasses)) return;
        zvsim::FollowPhoneDisplay(*m_Phone, Glasses());
        zvsim::FollowHostFrames(*m_Host, Glasses());
        Registrations::RegisterUiKit();
        Registrations::RegisterStartup();
        if (!engine::RenderSystem::Configure({renderer, 1280, 720})) return;
        Glasses().sink().Attach(engine::RenderSystem::Current());

        engine::SceneManager::LoadScene(0);
        const auto inMain = [] { return engine::SceneManager::GetActiveScene().name() == StartupScenes::MainSceneName; };
        // The start takes some seconds of the manual clock (the opening video plays through).
        if (!RunUntil(*m_Host, inMain, 60 * 60)) return;
        m_Host->RunFrames(30);
        if (!WindowOpenTools::OpenPackage(kWindowPackage)) return;
        // The application's first picture, the window's opening animation, the laser on it.
        m_Host->RunFrames(120);
        ZVInput::SetLaserVisualActive(true);
        m_Host->RunFrames(30);
        m_Ready = WidgetManager::Instance().CurrentOpenedWidgetCount() == 1;
        // The render thread's own CPU clock.
        std::atomic<bool> known = false;
        engine::RenderSystem::Current()->renderThread().Queue(
            [this, &known](int) {
                pthread_getcpuclockid(pthread_self(), &m_RenderClock);
                known = true;
            },
            0);
        m_Host->RunFrames(1);
        engine::RenderSystem::Current()->renderThread().WaitIdle();
        m_Ready = m_Ready && known;
    }
    ~HomeSpace() {
        LoadingScene::FinishLogSettings();
        // The window manager and the frame's facade live for the process: the next home starts empty.
        WidgetManager::Instance().CloseAllWidgets();
        if (std::shared_ptr<mvc::Facade> frame = FacadeRefer::FrameFacade()) frame->RemoveProxy(AppInfoProxy::NAME);
        m_Host.reset();
        ZVInput::Reset();
        ZVDevice::Reset();
        ZVSessionManager::Instance().Reset();
        Registrations::Unregister();
        Main::ResetFlags();
        Glasses().Reset();
        m_Services.Stop();
        m_Phone.reset();
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    // Opens the wall's welcome bookmark as a click on its frame does (its package is made of its
    // address on this home's services) and waits for its page; false when no page came.
    bool OpenBrowserWindow() {
        if (!m_Ready) return false;
        const std::string package = EncryptionUtility::GetMd5(m_Services.BaseUrl() + "/pages/welcome.html");
        if (!WindowOpenTools::OpenPackage(package)) return false;
        const auto pageShown = [] {
            for (const engine::Ref<MovableWidget>& widget : WidgetManager::Instance().GetCurrentOpenedWebWidgetList()) {
                const auto* content =
                    widget ? dynamic_cast<const VODodIvorWidgetContent*>(widget->widgetContent.get()) : nullptr;
                if (content && content->voDodIvor() && content->voDodIvor()->GetTitle() == "Welcome") return true;
            }
            return false;
        };
        // The page loads on the web view's own threads: wall time, not frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!pageShown()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_Host->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The window's opening animation.
        m_Host->RunFrames(120);
        return WidgetManager::Instance().CurrentOpenedWidgetCount() == 2;
    }

    bool ready() const { return m_Ready; }
    engine::Host& host() { return *m_Host; }
    clockid_t renderClock() const { return m_RenderClock; }
    static zvsim::Simulator& Glasses() { return zvsim::Simulator::Instance(); }

private:
    fs::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    InProcessServices m_Services;
    std::unique_ptr<engine::Host> m_Host;
    clockid_t m_RenderClock{};
    bool m_Ready = false;
};

inline double Percentile99(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, (samples.size() * 99 + 99) / 100 - 1)];
}

struct FrameFigures {
    double mean = 0.0, p99 = 0.0, main = 0.0, render = 0.0;
};

inline double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// One frame measured: the main and the render thread's CPU time in milliseconds.
inline std::pair<double, double> MeasuredFrame(HomeSpace& home, engine::RenderThread& renderThread) {
    const double main0 = ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double render0 = ClockSeconds(home.renderClock());
    home.host().Step(1.0f / 60.0f);
    const double main = ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - main0;
    renderThread.WaitIdle();
    const double render = ClockSeconds(home.renderClock()) - render0;
    return {main * 1000.0, render * 1000.0};
}

inline FrameFigures Figures(const std::vector<double>& mains, const std::vector<double>& renders) {
    std::vector<double> frames;
    for (std::size_t i = 0; i < mains.size(); ++i) frames.push_back(mains[i] + renders[i]);
    return {Mean(frames), Percentile99(frames), Mean(mains), Mean(renders)};
}

// One frame a iteration; the iteration's time is the main and render threads' CPU time. With
// withBrowser, the home's frames are first measured as they stand ("baseline_*", the same number
// of frames), then the browser window opens and the iterations measure the home with it.
inline void HomeFrames(benchmark::State& state, engine::RendererType renderer, bool withBrowser = false) {
    HomeSpace home(renderer);
    if (!home.ready()) {
        state.SkipWithError("the home space did not come up with its window");
        return;
    }
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    renderThread.WaitIdle();
    double baselineMean = 0.0;
    if (withBrowser) {
        std::vector<double> mains, renders;
        for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i) {
            const auto [main, render] = MeasuredFrame(home, renderThread);
            mains.push_back(main);
            renders.push_back(render);
        }
        const FrameFigures baseline = Figures(mains, renders);
        state.counters["baseline_mean_ms"] = baseline.mean;
        state.counters["baseline_p99_ms"] = baseline.p99;
        baselineMean = baseline.mean;
        if (!home.OpenBrowserWindow()) {
            state.SkipWithError("the browser window did not show its page");
            return;
        }
        renderThread.WaitIdle();
    }
    // The frames from here on are the ones measured.
    HomeSpace::Glasses().poseLatency().Clear();
    std::vector<double> mains, renders;
    for (auto _ : state) {
        const auto [main, render] = MeasuredFrame(home, renderThread);
        state.SetIterationTime((main + render) / 1000.0);
        mains.push_back(main);
        renders.push_back(render);
    }
    const FrameFigures figures = Figures(mains, renders);
    state.counters["mean_ms"] = figures.mean;
    state.counters["p99_ms"] = figures.p99;
    state.counters["main_ms"] = figures.main;
    state.counters["render_ms"] = figures.render;
    if (withBrowser) state.counters["ratio_to_baseline"] = baselineMean > 0.0 ? figures.mean / baselineMean : 0.0;
    const zvsim::PoseLatency::Figures pose = HomeSpace::Glasses().poseLatency().Summary();
    state.counters["pose_frames"] = static_cast<double>(pose.frames);
    state.counters["pose_mean_ms"] = pose.meanMs;
    state.counters["pose_p99_ms"] = pose.p99Ms;
    state.counters["pose_max_ms"] = pose.maxMs;
    state.counters["late"] = static_cast<double>(pose.late);
}

}  // namespace homebench
