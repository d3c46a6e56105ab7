/*
 * Tests how work reaches the main thread: through the dispatcher's queue with or without a delay,
 * through follow-ups of an AsyncTask, and through a routine that waits for one. Nothing queued
 * runs until the host makes a frame, so each test queues, checks that nothing has happened yet,
 * steps the host and looks at m_Ran. Step takes the frame's length in seconds, which lets the
 * delays be checked against exact times. Where another thread takes part, it is joined before its
 * effects are checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/threading/AsyncTask.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {
namespace {

using engine::LogType;
using Names = std::vector<std::string>;

class DispatchersTest : public ::testing::Test {
protected:
    void SetUp() override {
        DIRoraveUpdater::Initialize();
        MainThreadDispather::Initialize();
    }
    static engine::HostOptions Options() {
        engine::HostOptions options;
        // The first test steps 10 seconds in one frame and counts on the clock reading 10.0
        // afterwards, so the limit must lie above that.
        options.maximumDeltaTime = 100.0f;  // frames as long as the tests make them
        return options;
    }
    engine::Host m_Host{Options()};
    testing::LogCapture m_Log;
    Names m_Ran;
};

TEST_F(DispatchersTest, ADelayCountsFromTheLastFrameTheDispatcherServed) {
    m_Host.Step(10.0f);  // served at 10.0
    // Queued at 10.2, at the start of the next frame, before the dispatcher serves it.
    engine::MainThread::Post([this] {
        EXPECT_FLOAT_EQ(engine::Time::time(), 10.2f);
        // The dispatcher last served a frame at 10.0, so the action is due at 10.0 + 0.5 = 10.5
        // and not at 10.2 + 0.5 = 10.7. That is why it is still waiting at 10.45 and runs in the
        // frame at 10.5.
        MainThreadDispather::QueueOnMainThread([this] { m_Ran.push_back("a"); }, 0.5f);
    });
    m_Host.Step(0.2f);
    m_Host.Step(0.25f);  // 10.45
    EXPECT_TRUE(m_Ran.empty());
    m_Host.Step(0.05f);  // 10.5
    EXPECT_EQ(m_Ran, Names{"a"});
    // Well past the due time, to show that a delayed action runs once and is then gone from the
    // queue.
    m_Host.Step(1.0f);
    EXPECT_EQ(m_Ran, Names{"a"});
}

TEST_F(DispatchersTest, AThrowingActionDoesNotStopTheRestOfThePass) {
    MainThreadDispather::QueueOnMainThread([] { throw std::runtime_error("first fails"); });
    MainThreadDispather::QueueOnMainThread([this] {
        m_Ran.push_back("second");
        // Queued while the pass runs: still in this pass.
        MainThreadDispather::QueueOnMainThread([this] { m_Ran.push_back("queued meanwhile"); });
    });
    // The delay of 0.01 s is shorter than the one frame of 0.02 s below, so the delayed actions
    // fall due in the same frame as the others.
    MainThreadDispather::QueueOnMainThread([] { throw std::runtime_error("delayed fails"); }, 0.01f);
    MainThreadDispather::QueueOnMainThread([this] { m_Ran.push_back("delayed"); }, 0.01f);
    m_Host.Step(0.02f);
    // Actions without a delay come first, including the one queued during the pass, and the
    // delayed ones follow.
    EXPECT_EQ(m_Ran, (Names{"second", "queued meanwhile", "delayed"}));
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][MainThreadDispather] Execute action error:first fails"), 1);
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][MainThreadDispather] Execute action error:delayed fails"), 1);
}

TEST_F(DispatchersTest, TheDispatcherIsMadeOnceAndAgainAfterItWasDestroyed) {
    engine::Ref<MainThreadDispather> first = MainThreadDispather::Current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneObject()->name(), "MainThreadDispather");
    MainThreadDispather::Initialize();
    // A second Initialize keeps the dispatcher that exists, along with its queue.
    EXPECT_EQ(MainThreadDispather::Current(), first);

    // What is queued without a dispatcher is dropped; another thread makes none.
    engine::Object::DestroyImmediate(first->sceneObject());
    // DestroyImmediate takes effect without a frame, so the dispatcher already counts as missing
    // here.
    EXPECT_FALSE(MainThreadDispather::IsInitialized());
    MainThreadDispather::QueueOnMainThread([this] { m_Ran.push_back("dropped"); });
    std::thread([] { MainThreadDispather::Initialize(); }).join();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<MainThreadDispather>().empty());
    // On the main thread Current() makes a new dispatcher when there is none, which the thread
    // above could not do.
    engine::Ref<MainThreadDispather> second = MainThreadDispather::Current();
    ASSERT_TRUE(second);
    MainThreadDispather::QueueOnMainThread([this] { m_Ran.push_back("kept"); });
    m_Host.RunFrames(1);
    // The action dropped earlier does not turn up in the new dispatcher's queue.
    EXPECT_EQ(m_Ran, Names{"kept"});
}

TEST_F(DispatchersTest, AFollowUpOfACompleteTaskRunsAtOnceAndOfAPendingOneInTheNextUpdate) {
    auto done = AsyncTask<int>::FromResult(3);
    int seen = 0;
    // The task is complete from the start, so the follow-up runs inside ThenAction and no frame is
    // needed.
    done->ThenAction([&](const int& value) { seen = value; });
    EXPECT_EQ(seen, 3);

    std::function<void(int)> complete;
    // Create fills in `complete`, the function that later finishes the task with its result.
    auto pending = AsyncTask<int>::Create(complete);
    std::thread::id ranOn;
    pending->ThenAction([&](const int& value) {
        seen = value;
        ranOn = std::this_thread::get_id();
    });
    pending->ThenAction([&](const int&) { m_Ran.push_back("second"); });
    // After the join the result can be read at once, but the follow-ups still wait for a frame:
    // `seen` keeps its 3 until RunFrames makes it 7 on the main thread.
    std::thread([&] { complete(7); }).join();
    EXPECT_TRUE(pending->IsComplete());
    EXPECT_EQ(pending->Result(), 7);
    EXPECT_EQ(seen, 3);
    m_Host.RunFrames(1);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(m_Ran, Names{"second"});
}

TEST_F(DispatchersTest, NoFollowUpIsLostWhileTheTaskCompletesOnAnotherThread) {
    constexpr int Rounds = 200;
    std::atomic<int> ran{0};
    for (int round = 0; round < Rounds; ++round) {
        std::function<void(int)> complete;
        auto task = AsyncTask<int>::Create(complete);
        std::thread completer([&] { complete(round); });
        // This races with the completer on purpose. Either the task is already complete and the
        // follow-up runs here, or it is stored and runs in an update; a gap between the check and
        // the storing would lose it and leave the count below 200.
        task->ThenAction([&](const int&) { ++ran; });
        // The completer uses `complete` and `round` by reference, so it must end before this
        // round's variables do.
        completer.join();
        // The main thread runs frames while the next completer works.
        m_Host.RunFrames(1);
    }
    EXPECT_EQ(ran.load(), Rounds);
}

TEST_F(DispatchersTest, ARoutineWaitsForATaskAndAThrowingUpdateActionStopsNoOther) {
    std::function<void(std::string)> complete;
    auto task = AsyncTask<std::string>::Create(complete);
    struct Waiter {
        // The task is taken by value, so the routine's frame keeps its own share of it while
        // suspended.
        static engine::Routine Wait(std::shared_ptr<AsyncTask<std::string>> task, Names* ran) {
            co_await task->WaitForCompletion();
            ran->push_back("resumed with " + task->Result());
        }
    };
    DIRoraveUpdater::Instance()->StartCoroutine(Waiter::Wait(task, &m_Ran));
    m_Host.RunFrames(3);
    // Three frames pass without the routine going on, so the wait ends through completion and not
    // through time.
    EXPECT_TRUE(m_Ran.empty());
    AsyncTask<>::PerformActionInUpdate([] { throw std::runtime_error("broken"); });
    AsyncTask<>::PerformActionInUpdate([this] { m_Ran.push_back("after the broken one"); });
    complete("x");
    m_Host.RunFrames(2);
    EXPECT_EQ(m_Ran, (Names{"after the broken one", "resumed with x"}));
    // Logged once over two frames: an action that throws is taken off the queue and not tried
    // again.
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][AsyncTask] Execute action error:broken"), 1);
}

}  // namespace
}  // namespace dirudu
