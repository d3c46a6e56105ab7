// The simulator's start as main runs it headless with data/demo/start.jsonl, on a fresh data
// folder, from the process start: each stage's time and share, the first frame submitted to the
// glasses (goal <= 0.5 s) and the home's first frame less the loading scene's fixed waits as the
// app's clock counts them (goal <= 0.5 s). The baseline beside them is the least the paced clock
// allows for the same frames: one display period each.
// The glasses SDK's session starts once a process, so the program measures one start.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dirudu/BundleInstall.h"
#include "app/dirudu/InProcessServices.h"
#include "app/dirudu/Registrations.h"
#include "app/dirudu/WindowOpenTools.h"
#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/net/ServicesHostProbe.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/startup/LoadingScene.h"
#include "home/shell/startup/StartupScenes.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/ActivityState.h"
#include "sdk/core/config/ZVSdkSettings.h"
#include "zvapi/HostLink.h"
#include "zvapi/PhoneLink.h"
#include "zvapi/Simulator.h"
#include "zvapi/desktop/DesktopHeadControl.h"
#include "zvapi/script/SimulatorScript.h"
#include "zvapi/sink/RenderSink.h"
#include <DiruduSourceDir.h>

namespace {

using namespace dirudu;
namespace fs = std::filesystem;

const std::chrono::steady_clock::time_point g_CodeStart = std::chrono::steady_clock::now();

// Milliseconds since the kernel started the process (field 22 of /proc/self/stat against the
// boot-time clock), so the loader's work counts; never below what the code itself has seen.
double MsSinceProcessStart() {
    const double sinceCode =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_CodeStart).count();
    static double offset = -1.0;  // process start to g_CodeStart, read once: the tick is coarse
    if (offset < 0.0) {
        offset = 0.0;
        if (std::FILE* stat = std::fopen("/proc/self/stat", "r")) {
            char buffer[1024] = {};
            const std::size_t read = std::fread(buffer, 1, sizeof(buffer) - 1, stat);
            std::fclose(stat);
            const std::string text(buffer, read);
            const std::size_t close = text.rfind(')');
            unsigned long long startTicks = 0;
            timespec boot{};
            const long ticksPerSecond = sysconf(_SC_CLK_TCK);
            if (close != std::string::npos &&
                std::sscanf(text.c_str() + close + 1,
                            " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                            &startTicks) == 1 &&
                ticksPerSecond > 0 && clock_gettime(CLOCK_BOOTTIME, &boot) == 0) {
                const double since = (static_cast<double>(boot.tv_sec) + boot.tv_nsec * 1e-9 -
                                      static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond)) *
                                     1000.0;
                offset = std::max(0.0, since - sinceCode);
            }
        }
    }
    return offset + sinceCode;
}

// A log line the start passes, with when it came.
struct Milestone {
    std::string text;
    double ms;          // since the process start
    int frame;          // host frames begun
    double appSeconds;  // the app's unscaled clock
};

// The stages, as the log and the steps before the first frame mark them.
struct Stage {
    const char* name;
    double ms = 0.0;
};

class Start {
public:
    Start() : m_Folder(fs::temp_directory_path() / ("dirudu-startup-bench-" + std::to_string(::getpid()))) {}
    ~Start() {
        if (m_Token) engine::Application::logMessageReceived().Unsubscribe(m_Token);
        LoadingScene::FinishLogSettings();
        m_Host.reset();
        Registrations::Unregister();
        zvsim::Simulator::Instance().Reset();
        m_Services.Stop();
        m_Phone.reset();
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    // Runs main's steps up to the home's first frame; false with `error` set when it did not come.
    bool Run(std::string& error) {
        const fs::path source = DIRUDU_SOURCE_DIR;
        const fs::path data = source / "data";
        fs::remove_all(m_Folder);
        Mark("process");

        engine::HostOptions options;
        options.dataFolder = data.string();
        options.assetsFolder = (source / "assets").string();
        options.streamingAssetsFolder = options.assetsFolder;
        options.persistentFolder = (m_Folder / "persistent").string();
        InstallBundles(data / "bundles", fs::path(options.persistentFolder) / "resources");
        options.clock = engine::ClockMode::Paced;
        options.logToConsole = false;
        Registrations::RegisterAndroid();
        Registrations::RegisterSdk();
        Registrations::RegisterApps();
        Registrations::RegisterHome();
        Mark("bundles installed, registrations");

        phone::PhoneOptions phoneOptions;
        phoneOptions.dataFolder = fs::path(options.persistentFolder) / "phone";
        phoneOptions.assetsFolder = data / "phone";
        phoneOptions.launchExtras.clear();
        m_Phone = std::make_unique<phone::Phone>(phoneOptions);
        Mark("phone and its databases");
        if (!m_Services.Start(*m_Phone, error)) return false;
        Mark("services");

        m_Host = std::make_unique<engine::Host>(options);
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) {
                m_Milestones.push_back({text, MsSinceProcessStart(), engine::Time::frameCount(),
                                        static_cast<double>(engine::Time::unscaledTime())});
            });
        LoadingScene::InitializeLogSettings();
        engine::Application::SetTargetFrameRate(60);
        m_Host->AddSystem("phone-process", engine::FramePhase::FrameStart, [this] {
            if (m_Phone->Activity().Killed()) engine::Application::Quit(0);
        });
        Mark("engine host");

        zvsim::Simulator& glasses = zvsim::Simulator::Instance();
        zvsim::SimulatorOptions glassesOptions;
        glassesOptions.profileFolder = data / "glasses";
        glassesOptions.clock = zvsim::ClockMode::Manual;
        if (!glasses.Reset(glassesOptions)) {
            error = "no glasses profile";
            return false;
        }
        ZVSdkSettings::Load(glassesOptions.profileFolder / "ZVSdkSettings.json");
        zvsim::FollowPhoneDisplay(*m_Phone, glasses);
        zvsim::FollowHostFrames(*m_Host, glasses);
        zvsim::DesktopHeadControl::Attach(*m_Host, glasses);
        auto script = std::make_shared<zvsim::SimulatorScript>(data / "demo" / "start.jsonl", glasses,
                                                               &m_Phone->Control());
        script->SetEventHandler(&WindowOpenTools::ApplyControlLine);
        zvsim::SimulatorScript::Attach(*m_Host, script);
        WindowOpenTools::AttachKeys(*m_Host);
        ServicesHostProbe::SetServicesAddress(SharedSettings::Domain());
        Mark("glasses and script");

        Registrations::RegisterUiKit();
        Registrations::RegisterStartup();
        Mark("templates registered");

        engine::RendererOptions renderer;
        renderer.type = engine::RendererType::Headless;
        if (!engine::RenderSystem::Configure(renderer)) {
            error = "OpenGL ES is not available";
            return false;
        }
        glasses.sink().Attach(engine::RenderSystem::Current());
        Mark("GL context");

        bool mainLoaded = false;
        engine::SceneManager::sceneLoaded().Subscribe([&mainLoaded](engine::Scene scene, engine::LoadSceneMode) {
            if (scene.name() == StartupScenes::MainSceneName) mainLoaded = true;
        });
        m_Host->AddSystem("start-figures", engine::FramePhase::EndOfFrame, [&] {
            m_FrameEnds.push_back(MsSinceProcessStart());
            if (m_FirstSubmitMs < 0.0 && glasses.sink().frameCount() > 0) m_FirstSubmitMs = MsSinceProcessStart();
            if (mainLoaded && m_HomeFrameMs < 0.0) {
                m_HomeFrameMs = MsSinceProcessStart();
                m_HomeFrames = engine::Time::frameCount();
            }
        });
        m_FirstFrameMs = MsSinceProcessStart();
        engine::SceneManager::LoadScene(0);
        // Main's paced loop, a frame at a time, until the home's first frame has ended.
        for (int frame = 0; frame < 60 * 60 && m_HomeFrameMs < 0.0; ++frame)
            if (m_Host->Run(1) == 0) break;
        if (m_HomeFrameMs < 0.0) {
            error = "the main scene did not come";
            return false;
        }
        return true;
    }

    void Mark(const char* stage) {
        const double now = MsSinceProcessStart();
        m_Stages.push_back({stage, now - m_LastMark});
        m_LastMark = now;
    }

    // The time from `from` to `to` (both log lines' beginnings), or -1 when one is missing.
    double Between(const std::string& from, const std::string& to) const {
        const Milestone* a = Find(from);
        const Milestone* b = Find(to);
        return a && b ? b->ms - a->ms : -1.0;
    }
    const Milestone* Find(const std::string& prefix) const {
        for (const Milestone& m : m_Milestones)
            if (m.text.rfind(prefix, 0) == 0) return &m;
        return nullptr;
    }

    std::vector<Stage> m_Stages;
    std::vector<Milestone> m_Milestones;
    std::vector<double> m_FrameEnds;  // ms since the process start
    double m_FirstFrameMs = -1.0;
    double m_FirstSubmitMs = -1.0;
    double m_HomeFrameMs = -1.0;
    int m_HomeFrames = 0;

private:
    fs::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    InProcessServices m_Services;
    std::unique_ptr<engine::Host> m_Host;
    engine::EventToken m_Token = 0;
    double m_LastMark = 0.0;
};

// The loading scene's fixed waits, in the app's seconds: the pause before the opening video and
// the one while it plays.
constexpr double kFixedWaitsSeconds = 0.2 + 1.5;

void BM_StartToHome(benchmark::State& state) {
    for (auto _ : state) {
        Start start;
        std::string error;
        if (!start.Run(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double period = 1000.0 / 60.0;
        const double home = start.m_HomeFrameMs;
        state.SetIterationTime(home / 1000.0);
        state.counters["first_submit_ms"] = start.m_FirstSubmitMs;
        state.counters["home_frame_ms"] = home;
        state.counters["home_less_waits_ms"] = home - kFixedWaitsSeconds * 1000.0;
        state.counters["frames"] = start.m_HomeFrames;
        // The baseline: the paced clock's least time for those frames.
        const double paced = start.m_HomeFrames * period;
        state.counters["baseline_paced_ms"] = paced;
        state.counters["ratio_to_baseline"] = (home - start.m_FirstFrameMs) / paced;

        // Stages: the steps before the first frame, then the frames' stretches between milestones.
        std::vector<Stage> stages = start.m_Stages;
        const auto between = [&](const char* name, const char* from, const char* to) {
            const double ms = start.Between(from, to);
            if (ms >= 0.0) stages.push_back({name, ms});
        };
        const Milestone* sdk = start.Find("[LoadingScene] Invoke sdk objects...");
        if (sdk) stages.push_back({"first frames: loading scene to its SDK objects", sdk->ms - start.m_FirstFrameMs});
        between("SDK session (to ZVSDK ready)", "[LoadingScene] Invoke sdk objects...", "[LoadingScene] ZVSDK is ready...");
        between("analytics, video start", "[LoadingScene] ZVSDK is ready...", "[LoadingScene] Start to PlayVideo....");
        between("opening video wait, tutorial, frame module", "[LoadingScene] Start to PlayVideo....",
                "[LoadingScene] Start to Load Main Scene....");
        between("main scene load", "[LoadingScene] Start to Load Main Scene....",
                "[LoadingScene] Load Main Scene Complete...");
        if (const Milestone* done = start.Find("[LoadingScene] Load Main Scene Complete..."))
            stages.push_back({"main scene activation to its first frame end", home - done->ms});
        double total = 0.0;
        for (const Stage& s : stages) total += s.ms;
        std::printf("%-52s %9s %7s\n", "stage", "ms", "share");
        for (const Stage& s : stages) std::printf("%-52s %9.1f %6.1f%%\n", s.name, s.ms, 100.0 * s.ms / home);
        std::printf("%-52s %9.1f %6.1f%%\n", "(sum of stages)", total, 100.0 * total / home);
        std::printf("the first frames' lengths (ms):");
        for (std::size_t i = 0; i < std::min<std::size_t>(24, start.m_FrameEnds.size()); ++i)
            std::printf(" %.0f", start.m_FrameEnds[i] - (i == 0 ? start.m_FirstFrameMs : start.m_FrameEnds[i - 1]));
        std::printf("\nmilestones (ms since process start, frame, app s):\n");
        for (const Milestone& m : start.m_Milestones)
            if (m.text.rfind("[LoadingScene]", 0) == 0 || m.text.rfind("[SplashVideoPlayer]", 0) == 0 ||
                m.text.rfind("[Main]", 0) == 0)
                std::printf("  %9.1f %5d %7.3f  %s\n", m.ms, m.frame, m.appSeconds, m.text.substr(0, 70).c_str());
    }
}
BENCHMARK(BM_StartToHome)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
