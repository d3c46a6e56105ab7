/*
 * Checks what happens when the glasses go away: who is told, whether the app is killed and whether
 * the session is released first. A notice enters through the device subsystem's callback and
 * starts one handling on the executer, which tells the listeners, logs its decision and may kill
 * the process. A watchdog runs beside it and kills without a release if the handling takes too
 * long. The tests swap in an executer with a stepped clock, run engine frames while they wait, and
 * watch the session state, the log and the simulated phone activity.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

#include "phone/JavaClass.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "sdk/core/threading/SteppedWaitClock.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"

namespace dirudu {
namespace {

using engine::LogType;
using namespace std::chrono_literals;
using Reason = GlassesDisconnectReason;

// The disconnect handling and its watchdog run on an executer whose clock the test moves.
class GlassesDisconnectTest : public testing::DeviceFixture {
protected:
    // The device fixture comes first, then the executer is built on the stepped clock and handed
    // to the device. The device gets only a pointer; the fixture keeps ownership.
    void SetUp() override {
        DeviceFixture::SetUp();
        m_Executer.emplace(m_Clock);
        ZVDevice::UseExecuter(&*m_Executer);
    }
    void TearDown() override {
        // The event is static and outlives the test, while the listener may capture the test's
        // locals, so it has to be taken off here.
        ZVDevice::OnGlassesDisconnect -= m_Listener;
        // The handling's and the watchdog's threads end before the phone they kill through goes.
        ZVDevice::UseExecuter(nullptr);
        // Reset only after the device has let go of the pointer, so that it never holds a
        // destroyed executer.
        m_Executer.reset();
        DeviceFixture::TearDown();
    }

    // A running session on the Kestrel.
    engine::Ref<ZVSessionBehaviour> RunningSession(bool forceKillWhileGlassSwitchMode = true) {
        engine::Ref<ZVSessionBehaviour> session = MakeSession(forceKillWhileGlassSwitchMode);
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(RunUntil([] { return Manager().sessionState() == SessionState::Running; }));
        return session;
    }
    // Keeps the handler so that TearDown can remove it. There is room for one, so call this once
    // per test and subscribe further listeners by hand.
    void Listen(std::function<void(Reason)> listener) {
        m_Listener = ZVEvent<Reason>::Handler(std::move(listener));
        ZVDevice::OnGlassesDisconnect += m_Listener;
    }
    // Calls the subsystem's static callback on the caller's thread, with the reason passed as a
    // plain integer.
    static void Notice(Reason reason) {
        ZVDeviceSubsystem::OnGlassesDisconnectEvent(ZVDevice::Subsystem()->NativeGlassesHandler(), nullptr,
                                                    static_cast<std::int32_t>(reason));
    }
    bool Killed() { return Activity().Killed(); }
    // Builds the exact line logged once the handling has decided. Tests wait for it as the sign
    // that the listeners are done.
    std::string DecisionLine(bool forceKill, bool flag) const {
        return std::string("[Info][ZVDevice] OnGlassesDisconnectEvent: forceKill=") + (forceKill ? "True" : "False") +
               ", ForceKillWhileGlassSwitchMode=" + (flag ? "True" : "False");
    }
    // Runs frames until the line appears, because it may be written on another thread.
    bool RunUntilLogged(LogType type, const std::string& line) {
        return RunUntil([&] { return Logs.Count(type, line) > 0; });
    }

    std::shared_ptr<SteppedWaitClock> m_Clock = std::make_shared<SteppedWaitClock>();
    std::optional<AsyncTaskExecuter> m_Executer;
    ZVEvent<Reason>::Handler m_Listener;
};

TEST_F(GlassesDisconnectTest, TwoNoticesStartOneHandling) {
    RunningSession();
    // Atomic because listeners are not called on the test's own thread.
    std::atomic<int> heard{0};
    std::atomic<int> sessionHeard{0};
    std::atomic<Reason> first{};
    Listen([&](Reason reason) {
        first.store(reason);
        ++heard;
    });
    const ZVEvent<Reason>::Handler onSession([&](Reason) { ++sessionHeard; });
    ZVSessionManager::OnGlassesDisconnect += onSession;
    // Unplugging sends the quit notice; a quit notice from another thread races it.
    Sim().Unplug();
    std::thread second([] { Notice(Reason::NOTIFY_TO_QUIT_APP); });
    // Joining the thread and then waiting for the simulator's callbacks makes sure that both
    // notices have been delivered before anything is checked.
    second.join();
    Sim().WaitForCallbacks();
    EXPECT_FALSE(ZVDevice::Subsystem()->IsAvailable()) << "unplugged from the first notice on";
    ASSERT_TRUE(RunUntil([&] { return Killed() && Manager().sessionState() == SessionState::Destroyed; }));
    ASSERT_TRUE(RunUntilLogged(LogType::Log, DecisionLine(true, true)));
    ZVSessionManager::OnGlassesDisconnect -= onSession;
    EXPECT_EQ(heard.load(), 1);
    EXPECT_EQ(sessionHeard.load(), 1);
    // The reason line and the decision line share this prefix, so a second handling would raise
    // the count to four.
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][ZVDevice] OnGlassesDisconnectEvent:"), 2)
        << "the notice and the decision, once each";
    // Either notice may win the race, so the expected text is built from the reason the listener
    // really heard.
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVDevice] OnGlassesDisconnectEvent:" + ToString(first.load())), 1);
}

// The table spells out one rule: the app is killed unless the reason is the quit notice and the
// session's flag is off.
TEST_F(GlassesDisconnectTest, OnlyAQuitNoticeWithoutTheSwitchModeFlagKeepsTheAppRunning) {
    const struct {
        Reason Why;
        bool Flag;
        bool Kills;
    } cases[] = {
        {Reason::GLASSES_DEVICE_DISCONNECT, true, true}, {Reason::GLASSES_DEVICE_DISCONNECT, false, true},
        {Reason::NOTIFY_GOTO_SLEEP, true, true},         {Reason::NOTIFY_GOTO_SLEEP, false, true},
        {Reason::NOTIFY_TO_QUIT_APP, true, true},        {Reason::NOTIFY_TO_QUIT_APP, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.Why) + (c.Flag ? " with" : " without") + " the flag");
        engine::Ref<ZVSessionBehaviour> session = RunningSession(c.Flag);
        Notice(c.Why);
        ASSERT_TRUE(RunUntilLogged(LogType::Log, DecisionLine(c.Kills, c.Flag)));
        if (c.Kills) {
            ASSERT_TRUE(RunUntil([&] { return Killed(); }));
            // This path releases before it kills, so by the time the kill is seen the session must
            // already be destroyed.
            EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed) << "released first";
        } else {
            // The device comes back with the next resume.
            EXPECT_FALSE(ZVDevice::Subsystem()->IsAvailable());
            Manager().DisableSession();
            Manager().ResumeSession();
            EXPECT_TRUE(ZVDevice::Subsystem()->IsAvailable());
            EXPECT_FALSE(Killed());
        }
        // The next case: a fresh process.
        engine::Object::DestroyImmediate(session->sceneObject());
        Host.RunFrames(1);
        TearDown();
        SetUp();
        // Cases 1, 3 and 5 expect the same decision line. Without clearing, an old line would
        // satisfy the wait before the new handling had decided.
        Logs.Clear();
    }
}

TEST_F(GlassesDisconnectTest, AListenerThatHangsEndsInTheTimeoutKillWithoutARelease) {
    RunningSession();
    // The listener blocks on this promise, which lets the test decide when the hang ends.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Listen([released](Reason) { released.wait(); });
    m_Clock->AwaitWaiting(1);  // the worker's pass
    Notice(Reason::GLASSES_DEVICE_DISCONNECT);
    // Both waits must have begun before the clock moves, or the watchdog could start its wait
    // after the jump and never time out.
    m_Clock->AwaitWaiting(2);  // and the watchdog
    m_Clock->Advance(2000ms);
    ASSERT_TRUE(RunUntil([&] { return Killed(); }));
    ASSERT_TRUE(RunUntilLogged(LogType::Error, "[Error][ZVDevice] Release sdk timeout, force kill the process!!!"));
    ASSERT_TRUE(RunUntilLogged(LogType::Log, "[Info][ZVDevice] ForceKill: release=False"));
    EXPECT_EQ(Manager().sessionState(), SessionState::Running) << "killed without a release";

    // The listener returns at last: the handling goes on to its own kill.
    release.set_value();
    ASSERT_TRUE(RunUntil([] { return Manager().sessionState() == SessionState::Destroyed; }));
}

TEST_F(GlassesDisconnectTest, AListenerThatThrowsOnTheQuitPathLeavesTheAppRunning) {
    RunningSession(false);
    Listen([](Reason) { throw std::runtime_error("boom"); });
    m_Clock->AwaitWaiting(1);
    // Taken before the notice, so that a later rise shows a wait that ended because of this
    // handling.
    const std::size_t endedBefore = m_Clock->Ended();
    Notice(Reason::NOTIFY_TO_QUIT_APP);
    ASSERT_TRUE(RunUntilLogged(LogType::Log, DecisionLine(false, false)));
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVDevice] Operate OnGlassesDisconnect event error:boom"), 1);
    // The handling returned, which ends the watchdog's wait before its time.
    ASSERT_TRUE(RunUntil([&] { return m_Clock->Ended() > endedBefore; }));
    // Goes past the 2000 ms that trigger the timeout kill in the hanging case. Nothing may happen,
    // since the watchdog's wait has already ended.
    m_Clock->Advance(3000ms);
    Host.RunFrames(5);
    EXPECT_FALSE(Killed());
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVDevice] Release sdk timeout, force kill the process!!!"), 0);
    EXPECT_EQ(Manager().sessionState(), SessionState::Running);
}

TEST_F(GlassesDisconnectTest, AListenerThatThrowsLeavesEveryOtherListenerHeard) {
    RunningSession(false);
    // The throwing listeners come first in their lists, where they could hide the others.
    Listen([](Reason) { throw std::runtime_error("device listener"); });
    const ZVEvent<Reason>::Handler throwsOnTheLibrarysThread([](Reason) { throw std::runtime_error("glasses listener"); });
    ZVDeviceSubsystem::OnGlassesDisconnect += throwsOnTheLibrarysThread;
    std::atomic<int> deviceHeard{0};
    std::atomic<int> sessionHeard{0};
    const ZVEvent<Reason>::Handler onDevice([&](Reason) { ++deviceHeard; });
    const ZVEvent<Reason>::Handler onSession([&](Reason) { ++sessionHeard; });
    ZVDevice::OnGlassesDisconnect += onDevice;
    ZVSessionManager::OnGlassesDisconnect += onSession;
    Notice(Reason::NOTIFY_TO_QUIT_APP);
    // The result is stored and asserted only after the handlers are removed: a failed ASSERT
    // returns at once and would leave handlers in static events pointing at dead locals.
    const bool decided = RunUntilLogged(LogType::Log, DecisionLine(false, false));
    ZVDeviceSubsystem::OnGlassesDisconnect -= throwsOnTheLibrarysThread;
    ZVDevice::OnGlassesDisconnect -= onDevice;
    ZVSessionManager::OnGlassesDisconnect -= onSession;
    ASSERT_TRUE(decided);
    EXPECT_EQ(deviceHeard.load(), 1);
    EXPECT_EQ(sessionHeard.load(), 1);
    // Each exception is caught and logged on its own, with its message at the end of the line.
    for (const char* what : {"device listener", "glasses listener"})
        EXPECT_EQ(Logs.Count(LogType::Log, std::string("[Info][ZVDevice] Operate OnGlassesDisconnect event error:") + what), 1)
            << what;
}

// The share and the home tell the phone of the quit from their listeners.
TEST_F(GlassesDisconnectTest, TheListenersMayCallThePhonesJavaSide) {
    RunningSession();
    std::atomic<std::int32_t> pid{0};
    Listen([&](Reason) { pid = phone::JavaClass("android.os.Process").CallStatic<std::int32_t>("myPid"); });
    Notice(Reason::NOTIFY_GOTO_SLEEP);
    ASSERT_TRUE(RunUntil([&] { return Killed(); }));
    EXPECT_NE(pid.load(), 0);
    // An exception from the Java call would be logged with this prefix, so a count of zero shows
    // that the call went through.
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][ZVDevice] Operate OnGlassesDisconnect event error:"), 0);
}

TEST_F(GlassesDisconnectTest, ForceKillReleasesTheSessionOnTheMainThreadThenKills) {
    for (bool fromPool : {false, true}) {
        SCOPED_TRACE(fromPool ? "from a pool thread" : "on the main thread");
        engine::Ref<ZVSessionBehaviour> session = RunningSession();
        // Drops earlier calls, so the thread looked up below belongs to this round's release.
        Sim().ClearCalls();
        std::thread pool;
        if (fromPool) {
            pool = std::thread([] { ZVDevice::ForceKill(true); });
        } else {
            ZVDevice::ForceKill(true);
        }
        ASSERT_TRUE(RunUntil([&] { return Killed(); }));
        // Join only after frames have run: the release happens on this main thread, and joining
        // first could leave the pool thread waiting for it.
        if (pool.joinable()) pool.join();
        Host.RunFrames(1);  // the pool thread's log lines, logged before the kill
        EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed);
        EXPECT_EQ(ThreadOf("ZVGlassesControlDestroy"), std::this_thread::get_id());
        EXPECT_TRUE(Activity().Finished());
        EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVDevice] Start to release sdk"), 1);
        EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][ZVDevice] Release sdk end, cost:"), 1);
        engine::Object::DestroyImmediate(session->sceneObject());
        TearDown();
        SetUp();
        Logs.Clear();
    }

    RunningSession();
    // Without a release the kill happens inside the call, so no frames are needed and the session
    // is still running afterwards.
    ZVDevice::ForceKill(false);
    EXPECT_TRUE(Killed());
    EXPECT_EQ(Manager().sessionState(), SessionState::Running);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVDevice] Start to release sdk"), 0);
}

}  // namespace
}  // namespace dirudu
