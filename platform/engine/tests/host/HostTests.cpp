/*
 * Drives a Host frame by frame and checks what happens in a frame and when: posted work, named
 * systems by phase, behaviour callbacks, fixed steps, clocks and quitting. Tests register lambdas
 * that record or count into locals, run a chosen number of frames or one step of a chosen length,
 * then compare the records. Time, Application, SystemInfo and MainThread are reached through
 * static calls, so their state is tied to the current Host and must start afresh with the next
 * one. Real sleeping matters only in the tests that choose the real or paced clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using testing::LogCapture;
using Log = std::vector<std::string>;

struct PhaseProbe : Behaviour {
    // Must be set before the first frame, because the callbacks use the pointer unchecked. Adding
    // the component doesn't run them; they wait for RunFrames.
    Log* log = nullptr;
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST(Host, FrameRunsPhasesInOrder) {
    HostOptions options;
    // With equal lengths one frame holds exactly one fixed step, so FixedUpdate and FixedStep
    // appear once each in the log.
    options.fixedDeltaTime = options.manualStep;
    Host host(options);
    Log log;
    // Systems are registered out of phase order on purpose: the phase decides when they run, not
    // the registration.
    host.AddSystem("render", FramePhase::Render, [&] { log.push_back("Render"); });
    host.AddSystem("input", FramePhase::Input, [&] { log.push_back("Input"); });
    host.AddSystem("physics", FramePhase::FixedStep, [&] { log.push_back("FixedStep"); });
    host.AddSystem("late", FramePhase::LateUpdate, [&] { log.push_back("LateSystem"); });
    host.AddSystem("end", FramePhase::EndOfFrame, [&] { log.push_back("EndOfFrame"); });
    host.AddSystem("pre", FramePhase::PreUpdate, [&] { log.push_back("PreUpdate"); });
    host.AddSystem("start", FramePhase::FrameStart, [&] { log.push_back("FrameStart"); });
    // Within a phase the lower order number runs first, so -5 precedes 5 although it was added
    // later. The behaviours' own Update comes before both.
    host.AddSystem("update-b", FramePhase::Update, [&] { log.push_back("UpdateSystemB"); }, 5);
    host.AddSystem("update-a", FramePhase::Update, [&] { log.push_back("UpdateSystemA"); }, -5);
    SceneObject::Create("P")->AddComponent<PhaseProbe>()->log = &log;
    MainThread::Post([&] { log.push_back("Posted"); });
    host.RunFrames(1);
    EXPECT_EQ(log, (Log{"Posted", "FrameStart", "Input", "FixedUpdate", "FixedStep", "PreUpdate", "Update",
                        "UpdateSystemA", "UpdateSystemB", "LateUpdate", "LateSystem", "Render", "EndOfFrame"}));

    log.clear();
    EXPECT_TRUE(host.RemoveSystem("render"));
    // The name is the key: adding a second system under it replaces the first, so only Input2 is
    // logged.
    host.AddSystem("input", FramePhase::Input, [&] { log.push_back("Input2"); });  // replaces
    host.RunFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Render"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Input"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Input2"), 1);
}

TEST(Host, FixedStepsFollowScaledTime) {
    HostOptions options;
    options.fixedDeltaTime = 0.02f;
    Host host(options);
    int steps = 0;
    host.AddSystem("count", FramePhase::FixedStep, [&] {
        ++steps;
        EXPECT_TRUE(Time::inFixedTimeStep());
        // Inside a fixed step deltaTime reads as the fixed length, not the 0.1 s of the frame
        // around it.
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    });
    // 0.1 s holds five steps of 0.02 s, and all of them run within this single frame.
    host.Step(0.1f);
    EXPECT_EQ(steps, 5);
    Time::SetTimeScale(0.0f);
    host.Step(0.1f);
    EXPECT_EQ(steps, 5) << "no fixed steps while time stands still";
    Time::SetTimeScale(0.5f);
    // 0.08 s at half speed is 0.04 s of game time, enough for two more steps.
    host.Step(0.08f);
    EXPECT_EQ(steps, 7);
    // The clamp comes before the scale: 1/3 s × 0.5 is about 0.167 s, or eight whole steps.
    // Scaling first would give 1 s, clamped to 1/3 s, and twice as many.
    host.Step(2.0f);  // clamped by maximumDeltaTime (1/3 s), scaled by 0.5
    EXPECT_EQ(steps, 15);
}

TEST(Host, TimeScaledUnscaledAndReal) {
    Host host;
    EXPECT_EQ(Time::frameCount(), 0);
    // Six default steps of 1/60 s make 0.1 s of game time.
    host.RunFrames(6);
    EXPECT_EQ(Time::frameCount(), 6);
    EXPECT_NEAR(Time::time(), 0.1f, 1e-5f);
    Time::SetTimeScale(0.0f);
    // Stopped game time stays at 0.1 s, while unscaled time grows by the whole 0.5 s to 0.6 s. The
    // unscaled delta isn't cut by the maximum that limits scaled frames.
    host.Step(0.5f);
    EXPECT_NEAR(Time::time(), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_NEAR(Time::unscaledTime(), 0.6f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.6f, 1e-5f);
    LogCapture capture;
    // A negative scale is refused with an error, and the previous value, here 0, stays in force.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST(Host, NewHostResetsStatics) {
    {
        // The inner scope destroys this host before the second is built, so what it set can
        // survive only in static state.
        Host first;
        first.RunFrames(3);
        Time::SetTimeScale(0.25f);
        Application::SetTargetFrameRate(30);
        SystemInfo::SetBatteryLevel(0.5f);
        SceneObject::Create("Left");
    }
    Host second;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), -1.0f);
    EXPECT_FALSE(SceneObject::Find("Left"));
}

TEST(Host, OptionsSetApplicationPathsAndPlatform) {
    const testing::TempFolder folder;
    // The cache folder sits below the persistent one and is created by the host, as the directory
    // check shows.
    const auto persistent = folder.path / "persistent";
    HostOptions options;
    options.persistentFolder = persistent.string();
    options.platform = RuntimePlatform::LinuxEditor;
    options.version = "2.3.4";
    {
        Host host(options);
        EXPECT_EQ(Application::persistentDataPath(), persistent.string());
        EXPECT_EQ(Application::temporaryCachePath(), (persistent / "cache").string());
        EXPECT_TRUE(std::filesystem::is_directory(persistent / "cache"));
        EXPECT_TRUE(Application::isEditor());
        EXPECT_EQ(Application::version(), "2.3.4");
        EXPECT_TRUE(Application::isPlaying());
    }
    EXPECT_TRUE(std::filesystem::exists(persistent)) << "a given persistent folder is the user's, it stays";

    std::string temporary;
    {
        Host host;
        EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
        EXPECT_FALSE(Application::isEditor());
        // The path is copied out, since it is needed after the host that owns the folder is gone.
        temporary = Application::persistentDataPath();
        EXPECT_TRUE(std::filesystem::is_directory(temporary));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "a temporary persistent folder goes with its host";
}

TEST(Host, PostIsThreadSafeAndDrainedOnceAFrameInOrder) {
    Host host;
    std::vector<int> seen;
    std::promise<void> posted;
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        // The index is captured by value because the loop variable has moved on by the time the
        // work runs. The vector needs no lock: only the main thread appends to it, while draining.
        for (int i = 0; i < 100; ++i) MainThread::Post([&seen, i] { seen.push_back(i); });
        posted.set_value();
    });
    ASSERT_EQ(posted.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    worker.join();
    EXPECT_TRUE(MainThread::IsMainThread());
    // Posting only queues. Nothing has run yet, even though the worker has finished.
    EXPECT_TRUE(seen.empty());
    bool nestedRan = false;
    // The outer item runs in the next frame and queues the inner one, which must wait for the
    // frame after. Otherwise work that keeps reposting itself could hold a single frame forever.
    MainThread::Post([&] { MainThread::Post([&] { nestedRan = true; }); });
    host.RunFrames(1);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(nestedRan) << "work posted while draining runs next frame";
    host.RunFrames(1);
    EXPECT_TRUE(nestedRan);
}

TEST(Host, LogEventCarriesMessageKindAndUnsubscribes) {
    Host host;
    std::vector<std::pair<std::string, LogType>> seen;
    EventToken token = Application::logMessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, LogType type) { seen.emplace_back(message, type); });
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    // An assertion that holds logs nothing, so the six calls produce five messages.
    Debug::Assert(true, "not logged");
    Debug::Assert(false, "four");
    // The exception's type name is put in front of its text.
    Debug::LogException(std::invalid_argument("five"));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("one"), LogType::Log));
    EXPECT_EQ(seen[1], std::make_pair(std::string("two"), LogType::Warning));
    EXPECT_EQ(seen[2], std::make_pair(std::string("three"), LogType::Error));
    EXPECT_EQ(seen[3], std::make_pair(std::string("four"), LogType::Assert));
    EXPECT_EQ(seen[4], std::make_pair(std::string("std::invalid_argument: five"), LogType::Exception));

    // Subscribers aren't called on the worker's thread. The message waits for the next frame, so
    // handlers can touch main-thread state without locking.
    std::thread worker([] { Debug::LogWarning("from a worker"); });
    worker.join();
    EXPECT_EQ(seen.size(), 5u) << "messages from other threads arrive on the main thread";
    host.RunFrames(1);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[5].first, "from a worker");

    EXPECT_TRUE(Application::logMessageReceived().Unsubscribe(token));
    Debug::Log("after");
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Host, QuitStopsTheLoopAfterTheFrame) {
    Host host;
    int updates = 0;
    host.AddSystem("quitter", FramePhase::Update, [&] {
        // Quitting is a request: the third frame still finishes and is counted, so RunFrames
        // returns 3. Later calls run no frames.
        if (++updates == 3) Application::Quit();
    });
    EXPECT_EQ(host.RunFrames(10), 3);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(host.RunFrames(10), 0);
}

TEST(Host, RealClockRunsUntilQuit) {
    HostOptions options;
    options.clock = ClockMode::Real;
    Host host(options);
    // A high target keeps the waits short, about 1 ms a frame. Real frame lengths vary, so the
    // test asks only that time advanced.
    Application::SetTargetFrameRate(1000);
    int frames = 0;
    host.AddSystem("quitter", FramePhase::Update, [&] {
        if (++frames == 5) Application::Quit();
    });
    EXPECT_EQ(host.Run(), 5);
    EXPECT_GT(Time::realtimeSinceStartup(), 0.0f);
}

TEST(Host, PacedClockCountsFramesNotTheirLengthAndWaitsForTheFrameRate) {
    HostOptions options;
    // The paced clock advances by the fixed manualStep per frame but still sleeps to hold the
    // frame rate, so reported time and wall time can differ.
    options.clock = ClockMode::Paced;
    Host host(options);
    Application::SetTargetFrameRate(100);
    std::vector<float> deltas;
    host.AddSystem("slow", FramePhase::Update, [&] {
        deltas.push_back(Time::unscaledDeltaTime());
        // A frame far longer than its step still counts as one step.
        if (deltas.size() == 2) std::this_thread::sleep_for(std::chrono::milliseconds(60));
        if (deltas.size() == 4) Application::Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(host.Run(), 4);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (float delta : deltas) EXPECT_FLOAT_EQ(delta, options.manualStep);
    // Reported time is four steps, though the wall clock shows at least 3 × 10 ms + 60 ms = 90 ms.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 4 * options.manualStep);
    // Three frames waited for their 10 ms at least, the slow one ran its 60 ms.
    EXPECT_GE(elapsed, 0.09);
}

TEST(Host, PacedFramesWaitNoLongerThanTheirStepWhenTheFrameRateIsLower) {
    HostOptions options;
    options.clock = ClockMode::Paced;
    Host host(options);
    // Five frames a second would mean 200 ms each, longer than the 1/60 s step. The shorter of the
    // two sets the wait, so reported time doesn't fall behind the wall clock.
    Application::SetTargetFrameRate(5);
    int frames = 0;
    host.AddSystem("quitter", FramePhase::Update, [&] {
        if (++frames == 10) Application::Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(host.Run(), 10);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 10 * options.manualStep);
    // Ten steps of 1/60 s wait a sixth of a second; at the frame rate they would wait two.
    EXPECT_GE(elapsed, 9 * options.manualStep);
    EXPECT_LT(elapsed, 1.0);
}

TEST(Host, ExceptionInSystemOrPostIsLogged) {
    Host host;
    LogCapture capture;
    int after = 0;
    host.AddSystem("bad", FramePhase::Update, [] { throw std::runtime_error("system failed"); });
    // Order 1 places this after the throwing system, so its count proves that the rest of the
    // phase still runs. The failed post likewise doesn't stop the frame.
    host.AddSystem("good", FramePhase::Update, [&] { ++after; }, 1);
    MainThread::Post([] { throw std::runtime_error("post failed"); });
    host.RunFrames(1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "system failed"));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "post failed"));
}

// The live count shows how many instances exist, and so whether the host creates just one and
// destroys it.
struct Counted : HostService {
    static inline int s_Live = 0;
    Counted() { ++s_Live; }
    ~Counted() override { --s_Live; }
    int value = 0;
};

TEST(Host, ServicesLiveWithTheirHost) {
    {
        Host host;
        // The static lookup and the host's own must reach the same instance. The value written
        // next is read back through a second call for the same reason.
        EXPECT_EQ(Host::CurrentService<Counted>(), &host.Service<Counted>());
        host.Service<Counted>().value = 7;
        EXPECT_EQ(host.Service<Counted>().value, 7);
        EXPECT_EQ(Counted::s_Live, 1);
    }
    EXPECT_EQ(Counted::s_Live, 0);
    // With no host alive the static lookup yields null, so callers that may outlive the host have
    // to check for it.
    EXPECT_EQ(Host::CurrentService<Counted>(), nullptr);
}

}  // namespace
}  // namespace engine
