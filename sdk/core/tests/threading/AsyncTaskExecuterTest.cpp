#include "sdk/core/threading/AsyncTaskExecuter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/tests/support/SelfAdvancingWaitClock.h"
#include "sdk/core/threading/SteppedWaitClock.h"

namespace dirudu {
namespace {

using namespace std::chrono_literals;
using engine::LogType;

class AsyncTaskExecuterTest : public ::testing::Test {
protected:
    AsyncTaskExecuterTest() : m_Clock(std::make_shared<SteppedWaitClock>()), m_Executer(m_Clock) {}
    void SetUp() override { ZVDebugger::SetLogLevel(LogLevel::Info); }
    void TearDown() override { ZVDebugger::SetLogLevel(LogLevel::Warning); }

    struct Ran {
        std::string Name;
        std::chrono::milliseconds At;
        std::thread::id Thread;
    };
    void Record(const std::string& name, std::chrono::milliseconds at) {
        std::lock_guard lock(m_Lock);
        m_Ran.push_back({name, at, std::this_thread::get_id()});
    }
    std::vector<Ran> RanSoFar() {
        std::lock_guard lock(m_Lock);
        return m_Ran;
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::shared_ptr<SteppedWaitClock> m_Clock;
    std::mutex m_Lock;
    std::vector<Ran> m_Ran;
    AsyncTaskExecuter m_Executer;
};

TEST_F(AsyncTaskExecuterTest, TasksRunOneAPassInQueueOrderAtLeastFiveMillisecondsApart) {
    auto clock = std::make_shared<testing::SelfAdvancingWaitClock>();
    AsyncTaskExecuter executer(clock);
    // The first task waits until the test has queued the others behind it.
    std::promise<void> queued;
    executer.RunAction([&, all = queued.get_future().share()] {
        all.wait();
        Record("first", clock->Now());
        // Queued by a task: it runs in a later pass, after what was queued before it.
        executer.RunAction([&] { Record("third", clock->Now()); });
    });
    executer.RunAction([&] { Record("second", clock->Now()); });
    executer.RunAction(nullptr);
    queued.set_value();
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [this] { return RanSoFar().size() == 3; }));
    const std::vector<Ran> ran = RanSoFar();
    EXPECT_EQ(ran[0].Name, "first");
    EXPECT_EQ(ran[1].Name, "second");
    EXPECT_EQ(ran[2].Name, "third");
    EXPECT_GE(ran[0].At, 5ms);
    EXPECT_GE(ran[1].At - ran[0].At, 5ms);
    EXPECT_GE(ran[2].At - ran[1].At, 10ms);  // the null task took a pass of its own
    EXPECT_NE(ran[0].Thread, std::this_thread::get_id());
    EXPECT_EQ(ran[0].Thread, ran[2].Thread);
}

TEST_F(AsyncTaskExecuterTest, ATaskThatThrowsIsLoggedAndTheWorkerGoesOn) {
    auto clock = std::make_shared<testing::SelfAdvancingWaitClock>();
    AsyncTaskExecuter executer(clock);
    executer.RunAction([] { throw std::runtime_error("native failure"); });
    executer.RunAction([&] { Record("after", clock->Now()); });
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [this] {
        return !RanSoFar().empty() &&
               m_Log.Count(LogType::Error, "[Error][AsyncTaskExecuter] Execute async task error:native failure") == 1;
    }));
}

TEST_F(AsyncTaskExecuterTest, AWatchdogRunsTheTimeoutOnlyWhenTheTaskHasNotFinishedInTime) {
    // Shared with the runs' threads, which may outlive this body until the executer joins them.
    struct Shared {
        std::promise<void> Release;
        std::shared_future<void> Released = Release.get_future().share();
        std::atomic<int> Timeouts{0};
        std::atomic<bool> Finished{false};
    };
    auto shared = std::make_shared<Shared>();

    // Finishes in time: the watchdog is cancelled and never fires, however long the clock runs.
    m_Executer.RunAction([shared] { shared->Finished = true; }, [shared] { ++shared->Timeouts; }, 2.0f);
    engine::testing::RunFramesUntil(m_Host, [&] { return shared->Finished.load(); });
    m_Clock->AwaitEnded(1);  // the watchdog's wait, stopped: the clock has not moved yet
    m_Clock->Advance(5000ms);

    // Still running after its delay of 0.5 s: the timeout runs once, while the task goes on.
    m_Executer.RunAction([shared] { shared->Released.wait(); }, [shared] { ++shared->Timeouts; }, 0.5f);
    m_Clock->AwaitWaiting(2);  // the worker and the watchdog
    m_Clock->Advance(499ms);
    EXPECT_EQ(shared->Timeouts.load(), 0);
    m_Clock->Advance(1ms);
    engine::testing::RunFramesUntil(m_Host, [&] { return shared->Timeouts.load() == 1; });
    EXPECT_EQ(shared->Timeouts.load(), 1);
    shared->Release.set_value();
    engine::testing::RunFramesUntil(
        m_Host, [&] { return m_Log.Count(LogType::Log, "[Info][AsyncTaskExecuter] Run action timeout...") == 1; });
    EXPECT_EQ(m_Log.Count(LogType::Log, "[Info][AsyncTaskExecuter] Run action timeout..."), 1);
}

// The headless run stops its clock when its frames end: a watchdog still waiting then ends without
// its timeout, and the run's end waits for the task itself.
TEST_F(AsyncTaskExecuterTest, AStoppedClockEndsAWatchdogsWaitWithoutItsTimeout) {
    auto timeouts = std::make_shared<std::atomic<int>>(0);
    auto release = std::make_shared<std::promise<void>>();
    m_Executer.RunAction([released = release->get_future().share()] { released.wait(); }, [timeouts] { ++*timeouts; }, 0.5f);
    m_Clock->AwaitWaiting(2);  // the worker and the watchdog
    const std::size_t ended = m_Clock->Ended();
    m_Clock->Stop();
    m_Clock->AwaitEnded(ended + 2);
    EXPECT_EQ(m_Clock->WaitFor(1ms, {}), false) << "no time passes on a stopped clock";
    release->set_value();
    m_Executer.FinishRuns();
    EXPECT_EQ(timeouts->load(), 0);
    EXPECT_EQ(m_Log.Count(LogType::Log, "[Info][AsyncTaskExecuter] Run action timeout..."), 0);
}

TEST_F(AsyncTaskExecuterTest, ATaskThatThrowsAlwaysGetsItsTimeout) {
    auto timedOut = std::make_shared<std::atomic<bool>>(false);
    m_Executer.RunAction([] { throw std::runtime_error("lost"); },
                         [timedOut] {
                             timedOut->store(true);
                             throw std::runtime_error("cleanup failed");
                         },
                         1.0f);
    engine::testing::RunFramesUntil(m_Host, [&] {
        return m_Log.Count(LogType::Error, "[Error][AsyncTaskExecuter] Run action error:lost") == 1;
    });
    m_Clock->AwaitWaiting(2);
    m_Clock->Advance(1000ms);
    engine::testing::RunFramesUntil(m_Host, [&] {
        return m_Log.Count(LogType::Error, "[Error][AsyncTaskExecuter] Run action timeout exeption:cleanup failed") == 1;
    });
    EXPECT_TRUE(timedOut->load());
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][AsyncTaskExecuter] Run action timeout exeption:cleanup failed"), 1);
}

TEST_F(AsyncTaskExecuterTest, WithoutDelayOrTimeoutTheTaskSimplyRuns) {
    auto ran = std::make_shared<std::atomic<int>>(0);
    auto timeouts = std::make_shared<std::atomic<int>>(0);
    m_Executer.RunAction([ran] { ++*ran; }, [timeouts] { ++*timeouts; }, 0.0f);
    m_Executer.RunAction([ran] { ++*ran; }, nullptr, 1.0f);
    engine::testing::RunFramesUntil(m_Host, [&] { return ran->load() == 2; });
    m_Clock->Advance(10000ms);
    EXPECT_EQ(ran->load(), 2);
    EXPECT_EQ(timeouts->load(), 0);
}

// What a finished task wrote is the caller's to read once the runs are finished: the program's end
// destroys what its tasks touched (the ThreadSanitizer build sees an unjoined task here).
TEST_F(AsyncTaskExecuterTest, FinishingTheRunsWaitsForTheirTasksAndWatchdogs) {
    std::promise<void> gate;
    int written = 0;
    auto timeouts = std::make_shared<std::atomic<int>>(0);
    m_Executer.RunAction([&written, opened = gate.get_future().share()] {
        opened.wait();
        written = 42;
    },
                         [timeouts] { ++*timeouts; }, 1.0f);
    m_Executer.RunAction([] {}, nullptr, 0.0f);
    std::thread opener([&gate] { gate.set_value(); });
    m_Executer.FinishRuns();
    EXPECT_EQ(written, 42);
    EXPECT_EQ(timeouts->load(), 0);
    opener.join();
    // Nothing is left to wait for.
    m_Executer.FinishRuns();
}

}  // namespace
}  // namespace dirudu
