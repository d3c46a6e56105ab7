// dirudu: the simulator. Usage: dirudu [--headless] [--frames N] [--data DIR] [--capture DIR [--capture-every N]]
//                                     [--script FILE] [--record FILE] [--trigger TEXT] [--control FILE]
//                                     [--wheel] [--phone PROFILE] [--scene NAME] [--services 127.0.0.1:PORT]
//                                     [--stream-ports SEARCH,SESSION,RTP] [--look-check FRAME,...]
// Builds the simulated phone, the loopback services on its companion settings' "Domain" address,
// the engine host and its renderer (a window, or off-screen with --headless) and the simulated
// glasses, loads the loading scene, runs N frames (300 by default headless, in a window until it is
// closed) and prints a one-line summary
// of the frames' CPU time. --trigger is the launch intent's "trigger" extra. --capture writes every
// Nth frame (every frame by default) as PNG into DIR: the engine's screen until the glasses show
// frames, then the glasses' pane. --script
// follows a simulator script (phone events, glasses commands, input; see zvsim::SimulatorScript).
// --record writes what the glasses show as an MP4 file. Headless, the app's and the glasses' clocks
// move one display period a frame, so a scripted run repeats exactly; in a window keys and mouse move the head.
// --control follows a JSON-lines control file of phone events and "open-window" commands; keys 1
// to 9 open the first nine phone applications of the app list in windows.
// The phone's log lines are echoed to the console as "[Phone] I/Tag: message".
// --wheel loads the quick-action wheel, which no start-up path loads, once the main scene is up,
// and makes it available (a long press of the trigger opens it).
// --scene starts the named stand-alone scene (StandaloneScenes) instead of the loading scene; a
// scene that sends the wearer back to the home space as it quits starts the program again without it.
// --services runs a second instance against the services of another (a first dirudu or dirudu-services)
// instead of starting its own, with its stores under the persistent folder's instances/<data folder name>.
// --look-check checks the live scene at the script's frames for overlapping panels and pictures
// of one solid colour and logs what it finds (see LookCheckFrames).
// --stream-ports points the streaming server search at 127.0.0.1 with the given search, session
// and video ports (a dirudu-stream-viewer on this computer) instead of the network's broadcast.
// The phone signs in with the token of DIRUDU_ACCOUNT_TOKEN; the in-process services also answer the
// accounts of DIRUDU_ACCOUNT_TOKENS ("userId=token;userId=token").
// A run with a script and no --frames lasts until the app quits: the script carries the frames.
// The summary ends with ", start … ms", from process start to the end of the main scene's first
// frame, when the main scene came. SIGTERM and SIGINT quit the run (see QuitSignals.h).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <time.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/dirudu/BundleInstall.h"
#include "app/dirudu/InProcessServices.h"
#include "app/dirudu/LookCheckFrames.h"
#include "app/dirudu/QuitSignals.h"
#include "app/dirudu/Registrations.h"
#include "app/dirudu/StandaloneScenes.h"
#include "app/dirudu/InputSourceTools.h"
#include "app/dirudu/WindowOpenTools.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/ThirdObserverCommands.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "engine/host/Host.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/net/ServicesHostProbe.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/startup/LoadingScene.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "phone/ControlFile.h"
#include "home/shell/startup/StartupScenes.h"
#include "home/shell/startup/StartupTemplates.h"
#include "home/shell/wheel/WheelControl.h"
#include "home/shell/wheel/WheelTemplates.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/PhoneProfile.h"
#include "sdk/core/config/ZVSdkSettings.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "sdk/core/threading/SteppedWaitClock.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "phone/app/ActivityState.h"
#include "phone/app/EngineKeyboard.h"
#include "phone/app/SystemBattery.h"
#include "zvapi/HostLink.h"
#include "zvapi/PhoneLink.h"
#include "zvapi/Simulator.h"
#include "zvapi/desktop/DesktopHeadControl.h"
#include "zvapi/desktop/PhonePane.h"
#include "zvapi/script/SimulatorScript.h"
#include "zvapi/sink/RenderSink.h"

namespace {

// The earliest moment the program's own code sees, for when the kernel's record of the process
// start cannot be read.
const std::chrono::steady_clock::time_point g_CodeStart = std::chrono::steady_clock::now();

// Milliseconds since the process started: the kernel's start time of the process (field 22 of
// /proc/self/stat, in clock ticks since boot) against the boot-time clock, so the loader's work
// counts too.
double MillisecondsSinceProcessStart() {
    const double sinceCode =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_CodeStart).count();
    std::FILE* stat = std::fopen("/proc/self/stat", "r");
    if (!stat) return sinceCode;
    char buffer[1024] = {};
    const std::size_t read = std::fread(buffer, 1, sizeof(buffer) - 1, stat);
    std::fclose(stat);
    // The command name may hold spaces and brackets: the fields go on after its last ')'.
    const std::string text(buffer, read);
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return sinceCode;
    unsigned long long startTicks = 0;
    if (std::sscanf(text.c_str() + close + 1,
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &startTicks) != 1)
        return sinceCode;
    timespec boot{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (startTicks == 0 || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return sinceCode;
    const double since = (static_cast<double>(boot.tv_sec) + boot.tv_nsec * 1e-9 -
                          static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond)) * 1000.0;
    // The tick is coarse (10 ms): never below what the code itself has seen.
    return std::max(since, sinceCode);
}

std::string PersistentFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dirudu";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/dirudu";
    return (std::filesystem::temp_directory_path() / "dirudu").string();
}

// The app's own control commands, before the phone sees a line: true when the line was one of
// them (applied: whether it took effect).
bool ApplyAppControlLine(const std::string& line, bool& applied) {
    return dirudu::WindowOpenTools::ApplyControlLine(line, applied) || dirudu::InputSourceTools::ApplyControlLine(line, applied);
}

// The phone's copy of the app's external configuration: the keys given go over what the persistent
// folder's ZVResource/Config.json holds, the rest of the file stays. False, with the reason, when the
// file cannot be written.
bool LayAppConfiguration(const std::filesystem::path& persistentFolder, const std::string& keys, std::string& error) {
    const std::filesystem::path folder = persistentFolder / "ZVResource", file = folder / "Config.json";
    nlohmann::json config = nlohmann::json::object();
    if (const intake::FileText held = intake::ReadRegularFile(file)) {
        nlohmann::json read = intake::TryParseJson(held.text);
        if (read.is_object()) config = std::move(read);
    }
    config.update(intake::TryParseJson(keys));
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::ofstream out(file, std::ios::trunc);
    out << config.dump(1) << '\n';
    if (!out.flush()) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: dirudu [--headless] [--frames N] [--data DIR] [--capture DIR [--capture-every N]]\n"
                 "              [--script FILE] [--record FILE] [--trigger TEXT] [--control FILE]\n"
                 "              [--wheel] [--phone PROFILE] [--scene NAME] [--services 127.0.0.1:PORT]\n"
                 "              [--stream-ports SEARCH,SESSION,RTP] [--look-check FRAME,...]\n");
    return 2;
}

// A stand-alone scene that sent the wearer back to the home space as it ended, and the account
// tokens the home space's start takes again.
bool g_HomeSpaceRequested = false;
std::optional<std::string> g_AccountToken;
std::optional<std::string> g_AccountTokens;

int Run(int argc, char** argv) {
    dirudu::QuitSignals::Install();
    bool headless = false;
    int frames = 300;
    bool framesGiven = false;
    std::string data = "data";
    std::string capture;
    int captureEvery = 1;
    std::string script;
    std::string record;
    std::optional<std::string> trigger;
    std::string control;
    bool wheel = false;
    std::string phoneProfile;
    std::string scene;
    std::string servicesUrl;
    std::vector<int> lookCheck;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--headless") {
            headless = true;
        } else if (argument == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 1 || value > 100000000) {
                std::fprintf(stderr, "dirudu: --frames needs a whole number from 1, got '%s'\n", argv[i]);
                return 2;
            }
            frames = static_cast<int>(value);
            framesGiven = true;
        } else if (argument == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (argument == "--capture" && i + 1 < argc) {
            capture = argv[++i];
        } else if (argument == "--capture-every" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 1 || value > 100000000) {
                std::fprintf(stderr, "dirudu: --capture-every needs a whole number from 1, got '%s'\n", argv[i]);
                return 2;
            }
            captureEvery = static_cast<int>(value);
        } else if (argument == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (argument == "--record" && i + 1 < argc) {
            record = argv[++i];
        } else if (argument == "--trigger" && i + 1 < argc) {
            trigger = argv[++i];
        } else if (argument == "--control" && i + 1 < argc) {
            control = argv[++i];
        } else if (argument == "--wheel") {
            wheel = true;
        } else if (argument == "--phone" && i + 1 < argc) {
            phoneProfile = argv[++i];
        } else if (argument == "--services" && i + 1 < argc) {
            servicesUrl = std::string("http://") + argv[++i];
            if (!dirudu::InProcessServices::IsLoopbackUrl(servicesUrl)) {
                std::fprintf(stderr, "dirudu: --services needs a loopback HOST:PORT such as 127.0.0.1:8080, got '%s'\n",
                             argv[i]);
                return 2;
            }
        } else if (argument == "--stream-ports" && i + 1 < argc) {
            int search = 0, session = 0, rtp = 0;
            char tail = 0;
            if (std::sscanf(argv[++i], "%d,%d,%d%c", &search, &session, &rtp, &tail) != 3 || search < 1 || search > 65535 ||
                session < 1 || session > 65535 || rtp < 1 || rtp > 65535) {
                std::fprintf(stderr, "dirudu: --stream-ports needs SEARCH,SESSION,RTP ports from 1 to 65535, got '%s'\n", argv[i]);
                return 2;
            }
            dirudu::StreamingSettings::SetBroadcastTarget("127.0.0.1", search);
            dirudu::StreamingSettings::SetSessionPort(session);
            dirudu::StreamingSettings::SetRtpPort(rtp);
        } else if (argument == "--look-check" && i + 1 < argc) {
            if (!dirudu::LookCheckFrames::Parse(argv[++i], lookCheck)) {
                std::fprintf(stderr, "dirudu: --look-check needs script frames from 1, as 12,300, got '%s'\n", argv[i]);
                return 2;
            }
        } else if (argument == "--scene" && i + 1 < argc) {
            scene = argv[++i];
            if (!dirudu::StandaloneScenes::Exists(scene)) {
                std::fprintf(stderr, "dirudu: --scene: no scene '%s'\n", scene.c_str());
                return 2;
            }
        } else {
            return Usage();
        }
    }
    if (!std::filesystem::is_directory(data)) {
        std::fprintf(stderr, "dirudu: the data folder '%s' does not exist\n", data.c_str());
        return 1;
    }
    if (!script.empty() && !std::filesystem::is_regular_file(script)) {
        std::fprintf(stderr, "dirudu: the script '%s' does not exist\n", script.c_str());
        return 1;
    }
    if (!record.empty() && std::filesystem::path(record).extension() != ".mp4") {
        std::fprintf(stderr, "dirudu: --record writes an .mp4 file, got '%s'\n", record.c_str());
        return 2;
    }

    engine::HostOptions options;
    options.dataFolder = data;
    options.assetsFolder = "assets";
    // The app's packed assets are its streaming assets, as on the phone.
    options.streamingAssetsFolder = options.assetsFolder;
    options.persistentFolder = PersistentFolder();
    // A second instance keeps its stores apart from the first one's, by the name of its data folder.
    if (!servicesUrl.empty())
        options.persistentFolder +=
            "/instances/" + std::filesystem::weakly_canonical(data).filename().string();
    dirudu::InstallBundles(std::filesystem::path(data) / "bundles", std::filesystem::path(options.persistentFolder) / "resources");
    // Headless, frames are a display period long like the glasses' clock, so the script's frames and the
    // app's seconds agree however long a frame takes.
    options.clock = headless ? engine::ClockMode::Paced : engine::ClockMode::Real;
    // ... and the scene's chance (the pet that hatches, where each frame's shake starts) comes the same.
    if (headless) engine::Random::InitState(20270101u);
    options.logToConsole = true;
    options.recordFrameTimes = true;
    dirudu::Registrations::RegisterAndroid();
    dirudu::Registrations::RegisterSdk();
    dirudu::Registrations::RegisterApps();
    dirudu::Registrations::RegisterHome();
    // The simulated phone starts before the host and stops after it, so the settings read
    // the companion's rows instead of failing over to defaults.
    phone::PhoneOptions phoneOptions;
    phoneOptions.dataFolder = std::filesystem::path(options.persistentFolder) / "phone";
    phoneOptions.assetsFolder = std::filesystem::path(data) / "phone";
    // The launch intent carries a trigger only when one is given (here or by a script's
    // "launch_extra" line).
    phoneOptions.launchExtras.clear();
    if (trigger) phoneOptions.launchExtras["trigger"] = *trigger;
    if (!phoneProfile.empty()) {
        // A plain name of data/phone/profiles, nothing outside it.
        const bool plain = phoneProfile.find_first_of("/\\") == std::string::npos && phoneProfile != "." &&
                           phoneProfile != "..";
        std::string error = "'" + phoneProfile + "' is not a profile name", appConfiguration;
        if (!plain || !phone::ApplyProfile(std::filesystem::path(data) / "phone" / "profiles" / (phoneProfile + ".json"),
                                           phoneOptions, error, &appConfiguration) ||
            (!appConfiguration.empty() && !LayAppConfiguration(options.persistentFolder, appConfiguration, error))) {
            std::fprintf(stderr, "dirudu: --phone: %s\n", error.c_str());
            return 2;
        }
    }
    // Account tokens come in the environment, out of the command line any user can read: the phone's
    // own, for services started apart, and other phones' that the in-process services answer.
    if (const char* token = std::getenv("DIRUDU_ACCOUNT_TOKEN")) phoneOptions.accountToken = token;
    std::vector<dirudu::AccountToken> otherAccounts;
    if (const char* accounts = std::getenv("DIRUDU_ACCOUNT_TOKENS")) {
        const auto parsed = dirudu::ParseAccountTokens(accounts);
        if (!parsed) {
            std::fprintf(stderr, "dirudu: DIRUDU_ACCOUNT_TOKENS needs userId=token entries separated by ';'\n");
            return 2;
        }
        otherAccounts = *parsed;
    }
    if (const char* token = std::getenv("DIRUDU_ACCOUNT_TOKEN")) g_AccountToken = token;
    if (const char* accounts = std::getenv("DIRUDU_ACCOUNT_TOKENS")) g_AccountTokens = accounts;
    unsetenv("DIRUDU_ACCOUNT_TOKEN");
    unsetenv("DIRUDU_ACCOUNT_TOKENS");
    if (!servicesUrl.empty()) {
        if (phoneOptions.accountToken.empty())
            std::fprintf(stderr, "dirudu: --services without DIRUDU_ACCOUNT_TOKEN: those services refuse this phone's "
                                 "account\n");
        phoneOptions.companionSettings[dirudu::SharedSettings::k_Domain] = servicesUrl;
    }
    // The phone model decides how the scene draws the phone's screen.
    dirudu::StartupTemplates::PhoneScreenDrawnByEngine = phoneOptions.engineDrawnScreen;
    phone::Phone simulatedPhone(phoneOptions);
    // The services come up before anything reads the settings, which then point at them.
    dirudu::InProcessServices services;
    services.AcceptAccounts(std::move(otherAccounts));
    if (std::string error; servicesUrl.empty() && !services.Start(simulatedPhone, error))
        std::fprintf(stderr, "dirudu: the loopback services do not run: %s\n", error.c_str());
    if (std::string error; !servicesUrl.empty() && !services.FindRemote(servicesUrl, phoneOptions.accountToken, error))
        std::fprintf(stderr, "dirudu: --services: %s\n", error.c_str());
    // Where another phone (an observer, dirudu-observer) reaches the same services.
    if (services.IsRunning())
        std::fprintf(stderr, "dirudu: services %s im 127.0.0.1:%d rtc 127.0.0.1:%d room 127.0.0.1:%d room-app %s\n",
                     services.BaseUrl().c_str(), services.ImPort(), services.RtcPort(), services.RoomPort(),
                     services.RoomAppId().c_str());
    // The share engine's video channel and messages go to the services' relay and messaging server.
    dirudu::AgoraEngine::SetRelay("127.0.0.1", services.RtcPort());
    dirudu::ShareIMSDK::SetServer("127.0.0.1", services.ImPort());
    // The observer session's room link goes to the services' room server.
    dirudu::observer::CreateRoomCommand::SetRoomService(services.RoomAppId(), "127.0.0.1:" + std::to_string(services.RoomPort()));
    engine::Host host(options);
    // The engine's battery and accelerometer are the phone's, as the device's OS reports them (the host reset them).
    phone::FeedEngineBattery(simulatedPhone);
    phone::FeedEngineKeyboard(simulatedPhone);
    phone::FeedEngineAcceleration(simulatedPhone);
    dirudu::LoadingScene::InitializeLogSettings();
    engine::Application::SetTargetFrameRate(60);
    dirudu::QuitSignals::Attach(host);
    // The app's process killed on the phone (the SDK's exit) ends the run after this frame's
    // close steps.
    host.AddSystem("phone-process", engine::FramePhase::FrameStart, [&simulatedPhone] {
        if (simulatedPhone.Activity().Killed()) engine::Application::Quit(0);
    });
    // The simulated glasses: the model of data/glasses, the phone's screen as the main display.
    zvsim::Simulator& glasses = zvsim::Simulator::Instance();
    zvsim::SimulatorOptions glassesOptions;
    glassesOptions.profileFolder = std::filesystem::path(data) / "glasses";
    // A phone model may come with its own glasses (the multi-screen phone's have the phone as controller).
    if (!phoneOptions.glasses.empty()) glassesOptions.profile = phoneOptions.glasses;
    glassesOptions.clock = headless ? zvsim::ClockMode::Manual : zvsim::ClockMode::Steady;
    if (!glasses.Reset(glassesOptions)) {
        std::fprintf(stderr, "dirudu: no glasses profile '%s' in %s\n", glassesOptions.profile.c_str(),
                     glassesOptions.profileFolder.c_str());
        return 1;
    }
    // The SDK's own settings (the image databases' archive password) come with the glasses.
    dirudu::ZVSdkSettings::Load(glassesOptions.profileFolder / "ZVSdkSettings.json");
    zvsim::FollowPhoneDisplay(simulatedPhone, glasses);
    if (headless) zvsim::FollowHostFrames(host, glasses);
    // Headless, the SDK's release watchdog counts the run's frames as the run's other clocks do, so
    // a loaded machine's slow frames do not read as a hung release.
    const auto sdkWaitClock = std::make_shared<dirudu::SteppedWaitClock>();
    std::optional<dirudu::AsyncTaskExecuter> headlessSdkTasks;
    if (headless) {
        headlessSdkTasks.emplace(sdkWaitClock);
        dirudu::ZVDevice::UseExecuter(&*headlessSdkTasks);
        host.AddSystem("sdk-wait-clock", engine::FramePhase::EndOfFrame,
                       [sdkWaitClock, elapsed = 0.0, counted = std::int64_t{0}]() mutable {
                           elapsed += engine::Time::unscaledDeltaTime() * 1000.0;
                           const auto whole = static_cast<std::int64_t>(elapsed);
                           sdkWaitClock->Advance(std::chrono::milliseconds(whole - counted));
                           counted = whole;
                       });
    }
    zvsim::DesktopHeadControl::Attach(host, glasses);
    // The phone's log joins the console, so a run reads as one story.
    host.AddSystem("phone-log", engine::FramePhase::EndOfFrame, [&simulatedPhone, echoed = std::size_t{0}]() mutable {
        for (const std::string& line : simulatedPhone.Log().LinesFrom(echoed)) {
            std::fprintf(stderr, "[Phone] %s\n", line.c_str());
            ++echoed;
        }
    });
    if (!script.empty()) {
        auto simulatorScript = std::make_shared<zvsim::SimulatorScript>(script, glasses, &simulatedPhone.Control());
        // The app's own control commands ("open-window", "input-source") are taken before the phone
        // sees the line.
        simulatorScript->SetEventHandler(&ApplyAppControlLine);
        zvsim::SimulatorScript::Attach(host, simulatorScript);
        if (!lookCheck.empty()) dirudu::LookCheckFrames::Attach(host, simulatorScript, lookCheck);
    }
    // The control file is read at the start of every frame, on the main thread the window manager
    // needs; phone events go on to the phone.
    std::unique_ptr<phone::ControlFile> controlFile;
    if (!control.empty()) {
        controlFile = std::make_unique<phone::ControlFile>(
            control,
            [&simulatedPhone](const std::string& line) {
                bool applied = false;
                if (ApplyAppControlLine(line, applied)) return applied;
                return simulatedPhone.Control().Apply(line);
            },
            &simulatedPhone.Log());
        host.AddSystem("control-file", engine::FramePhase::FrameStart, [&controlFile] { controlFile->ApplyNewLines(); });
    }
    dirudu::WindowOpenTools::AttachKeys(host);
    dirudu::InputSourceTools::AttachKeys(host);
    // The network probe asks the services host that the shared settings name.
    dirudu::ServicesHostProbe::SetServicesAddress(dirudu::SharedSettings::Domain());
    dirudu::Registrations::RegisterUiKit();
    // View templates and scenes belong to the running host.
    dirudu::Registrations::RegisterStartup();
    dirudu::StandaloneScenes::Register();
    if (wheel) {
        dirudu::WheelTemplates::Register();
        engine::SceneManager::sceneLoaded().Subscribe([](engine::Scene scene, engine::LoadSceneMode) {
            if (scene.name() == dirudu::StartupScenes::MainSceneName) dirudu::WheelControl::LoadAndEnable();
        });
    }
    engine::RendererOptions renderer;
    renderer.type = headless ? engine::RendererType::Headless : engine::RendererType::Window;
    // The app's screen is the phone's: where the scene draws the phone's screen itself, it is the phone's size.
    if (phoneOptions.engineDrawnScreen) {
        renderer.width = phoneOptions.displayWidth;
        renderer.height = phoneOptions.displayHeight;
    }
    if (!engine::RenderSystem::Configure(renderer))
        std::fprintf(stderr, "dirudu: OpenGL ES is not available, running without pixels\n");
    engine::RenderSystem& renderSystem = *engine::RenderSystem::Current();
    glasses.sink().Attach(&renderSystem);
    if (!headless) zvsim::PhonePane::Attach(host, renderSystem, glasses.sink(), simulatedPhone);
    if (!capture.empty() && !zvsim::CaptureFrames(host, renderSystem, glasses, capture, captureEvery)) return 1;
    if (!record.empty() && !glasses.sink().StartRecording(record, glasses.profile().refreshRate)) return 1;

    // The end of the main scene's first frame.
    double startMs = -1.0;
    bool mainSceneLoaded = false;
    engine::SceneManager::sceneLoaded().Subscribe([&mainSceneLoaded](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() == dirudu::StartupScenes::MainSceneName) mainSceneLoaded = true;
    });
    host.AddSystem("start-figure", engine::FramePhase::EndOfFrame, [&mainSceneLoaded, &startMs] {
        if (mainSceneLoaded && startMs < 0.0) startMs = MillisecondsSinceProcessStart();
    });

    if (scene.empty())
        engine::SceneManager::LoadScene(0);
    else
        engine::SceneManager::LoadScene(scene);
    // A window stays until its user closes it, a script until the app quits; without a window
    // (no display after all) the frames are counted as headless.
    int windowWidth = 0, windowHeight = 0;
    const bool untilQuit = !framesGiven && (!script.empty() || renderSystem.WindowSize(windowWidth, windowHeight));
    const int run = host.Run(untilQuit ? -1 : frames);
    // The SDK's release tasks (the glasses' disconnect listeners) use the phone: they end before it goes.
    dirudu::AsyncTaskExecuter::Instance().FinishRuns();
    if (headlessSdkTasks) {
        // No frame comes any more: a watchdog still waiting ends, the task itself is waited for.
        sdkWaitClock->Stop();
        headlessSdkTasks->FinishRuns();
        dirudu::ZVDevice::UseExecuter(nullptr);
    }
    if (!record.empty()) {
        // The frames still queued for the render thread go into the file too.
        renderSystem.renderThread().WaitIdle();
        if (!glasses.sink().StopRecording())
            std::fprintf(stderr, "dirudu: %s not written: the glasses showed no frame\n", record.c_str());
    }

    std::vector<double> times = host.frameCpuTimes();
    double mean = 0.0;
    double p99 = 0.0;
    if (!times.empty()) {
        for (double t : times) mean += t;
        mean /= static_cast<double>(times.size());
        std::sort(times.begin(), times.end());
        const std::size_t index = std::min(times.size() - 1, (times.size() * 99 + 99) / 100 - 1);
        p99 = times[index];
    }
    std::string start;
    if (startMs >= 0.0) start = ", start " + std::to_string(static_cast<long long>(std::llround(startMs))) + " ms";
    std::printf("dirudu: %d frames, frame CPU time mean %.3f ms, p99 %.3f ms%s\n", run, mean * 1000.0, p99 * 1000.0,
                start.c_str());
    g_HomeSpaceRequested = !scene.empty() && simulatedPhone.Activity().HomeSpaceRequested();
    return dirudu::QuitSignals::ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    if (!g_HomeSpaceRequested || code != 0) return code;
    // The home space starts as the application's next start does: this program again, without the scene.
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--scene" && i + 1 < argc) {
            ++i;
            continue;
        }
        arguments.push_back(argv[i]);
    }
    arguments.push_back(nullptr);
    if (g_AccountToken) setenv("DIRUDU_ACCOUNT_TOKEN", g_AccountToken->c_str(), 1);
    if (g_AccountTokens) setenv("DIRUDU_ACCOUNT_TOKENS", g_AccountTokens->c_str(), 1);
    std::fprintf(stderr, "dirudu: back to the home space\n");
    std::fflush(nullptr);
    execv("/proc/self/exe", arguments.data());
    std::perror("dirudu: the home space did not start");
    return 1;
}
