/*
 * Posts actions to the main thread dispatcher and steps frames to see when they run. Posted
 * actions wait in a shared queue; each frame takes out at most twenty and runs them in posting
 * order, so the tests can predict exactly which action runs in which frame. The fixture creates
 * the dispatcher on the main thread before any post, since a post from another thread cannot
 * create it. The last test skips the fixture to show that refusal.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu::dispatch_test {

using engine::LogType;

class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() : m_Host(Options()) { MainThreadDispatcher::Instance()->Initialize(); }
    // Static because it is called while m_Host is being constructed, before the fixture's other
    // members exist.
    static engine::HostOptions Options() {
        engine::HostOptions options;
        // Every frame advances game time by a quarter second, so waits can be counted in frames: 2
        // s is 8 frames.
        options.manualStep = 0.25f;
        return options;
    }
    std::function<void()> Record(int value) {
        // The action holds the fixture's address, so it has to run or be dropped while the fixture
        // is alive.
        return [this, value] { m_Ran.push_back(value); };
    }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    std::vector<int> m_Ran;
};

TEST_F(DispatcherTest, LivesOnItsOwnPersistentObject) {
    EXPECT_EQ(MainThreadDispatcher::Instance()->name(), "(default) dirudu.MainThreadDispatcher");
}

TEST_F(DispatcherTest, MovesAtMostTwentyEntriesPerFrameInOrder) {
    for (int i = 0; i < 25; ++i) MainThreadDispatcher::ToMainThread(Record(i));
    // Even a post from the main thread is not run on the spot.
    EXPECT_TRUE(m_Ran.empty());
    m_Host.RunFrames(1);
    ASSERT_EQ(m_Ran.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(m_Ran[i], i);
    m_Host.RunFrames(1);
    ASSERT_EQ(m_Ran.size(), 25u);
    for (int i = 20; i < 25; ++i) EXPECT_EQ(m_Ran[i], i);
}

TEST_F(DispatcherTest, NullEntriesCountTowardsTheLimit) {
    for (int i = 0; i < 25; ++i) {
        // The three null actions fall among the first twenty entries: frame one records 20 - 3 =
        // 17, and frame two adds the last five for 22.
        MainThreadDispatcher::ToMainThread(i == 3 || i == 9 || i == 15 ? std::function<void()>() : Record(i));
    }
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Ran.size(), 17u);
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Ran.size(), 22u);
    EXPECT_EQ(m_Ran.back(), 24);
}

TEST_F(DispatcherTest, WorkPostedWhileRunningWaitsForTheNextFrame) {
    MainThreadDispatcher::ToMainThread([this] {
        m_Ran.push_back(1);
        // Posted from inside a running action, this goes to the next frame, so an action that
        // keeps posting itself cannot hold up one frame forever.
        MainThreadDispatcher::ToMainThread(Record(2));
    });
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Ran, (std::vector<int>{1}));
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Ran, (std::vector<int>{1, 2}));
}

TEST_F(DispatcherTest, AFailingActionLeavesTheRestForTheNextFrame) {
    MainThreadDispatcher::ToMainThread(Record(1));
    MainThreadDispatcher::ToMainThread([] { throw std::runtime_error("action failed"); });
    MainThreadDispatcher::ToMainThread(Record(3));
    MainThreadDispatcher::ToMainThread(Record(4));
    // All four entries fit in one frame, but the throw ends that frame's run after action 1. The
    // failed action is logged once and not tried again; 3 and 4 run a frame later.
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Ran, (std::vector<int>{1}));
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "action failed"), 1);
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Ran, (std::vector<int>{1, 3, 4}));
}

TEST_F(DispatcherTest, DelayedPostsRunAfterTheScaledWait) {
    MainThreadDispatcher::ToMainThreadAfterDelay(2.0, Record(1));
    m_Host.RunFrames(8);  // 2 s of game time
    EXPECT_TRUE(m_Ran.empty());
    // The action has not run when exactly 2 s have passed; two further frames are allowed for it.
    m_Host.RunFrames(2);
    EXPECT_EQ(m_Ran, (std::vector<int>{1}));
}

TEST_F(DispatcherTest, TasksCompleteWithTheResultOrTheFailure) {
    // An action without a result yields a future of bool that becomes true once it has run.
    std::future<bool> done = MainThreadDispatcher::TaskToMainThread([this] { m_Ran.push_back(1); });
    std::future<int> value = MainThreadDispatcher::TaskToMainThread<int>([] { return 42; });
    std::future<int> failed = MainThreadDispatcher::TaskToMainThread<int>([]() -> int { throw std::runtime_error("no"); });
    // Frames run on this same thread, so they must come before get(), which would otherwise block
    // with nobody left to run the task.
    m_Host.RunFrames(1);
    EXPECT_TRUE(done.get());
    EXPECT_EQ(value.get(), 42);
    m_Host.RunFrames(1);
    EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST_F(DispatcherTest, PostsFromManyThreadsAllArrive) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 50;
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&ran] {
            for (int i = 0; i < kPosts; ++i) MainThreadDispatcher::ToMainThread([&ran] { ++ran; });
        });
    }
    // With all posters joined, the whole queue is in place before the first frame.
    for (auto& thread : threads) thread.join();
    // 4 * 50 = 200 posts at 20 per frame need 10 frames. The division has to come out even; a
    // remainder would need one more frame.
    m_Host.RunFrames(kThreads * kPosts / MainThreadDispatcher::DequeueLimitPerLoop);
    EXPECT_EQ(ran.load(), kThreads * kPosts);
}

TEST_F(DispatcherTest, PostsWhileFramesRunAllArriveInOrder) {
    // The worker keeps posting while the main thread takes entries out frame by frame, so both
    // meet at the pending queue (a missing lock shows under ThreadSanitizer).
    constexpr int kPosts = 2000;
    // With a limit of 20 this is 40: the worker pauses once its index is more than 40 ahead of the
    // actions that have run.
    constexpr int kAhead = 2 * MainThreadDispatcher::DequeueLimitPerLoop;
    std::atomic<int> ran{0};
    std::atomic<bool> stop{false};
    std::vector<int> order;  // main thread only
    std::thread worker([&] {
        for (int i = 0; i < kPosts && !stop.load(); ++i) {
            MainThreadDispatcher::ToMainThread([&order, &ran, i] {
                order.push_back(i);
                ran.fetch_add(1);
            });
            // A short queue keeps the posting going across many frames.
            while (i - ran.load() > kAhead && !stop.load()) std::this_thread::yield();
        }
    });
    const bool all = engine::testing::RunFramesUntil(m_Host, [&] { return ran.load() == kPosts; });
    // Frees the worker from its waiting loop if the frames gave up early; join would hang without
    // it. The assertions come after the join because returning with a joinable thread ends the
    // process.
    stop = true;
    worker.join();
    ASSERT_TRUE(all) << ran.load() << " of " << kPosts;
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST_F(DispatcherTest, PostsAfterTheDispatcherIsGoneAreDropped) {
    MainThreadDispatcher::ToMainThread(Record(1));
    // Takes the action still waiting in the queue down with it, so Record(1) never runs.
    engine::Object::DestroyImmediate(MainThreadDispatcher::Instance()->sceneObject());
    std::future<bool> task = MainThreadDispatcher::TaskToMainThread([this] { m_Ran.push_back(2); });
    MainThreadDispatcher::ToMainThread(Record(3));
    m_Host.RunFrames(2);
    EXPECT_TRUE(m_Ran.empty());
    // The dropped task destroys its promise, so the future reports a broken promise and does not
    // block.
    EXPECT_THROW(task.get(), std::future_error);
    // One warning for each of the two posts made after the destruction; the first post was
    // accepted and gives none.
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Warning, "[Default] Instance dirudu.MainThreadDispatcher already destroyed"),
              2);
}

}  // namespace dirudu::dispatch_test

namespace dirudu::dispatch_test {

// A plain test, because the DispatcherTest fixture would have created the dispatcher already.
TEST(DispatcherCreation, APostFromAnotherThreadBeforeTheDispatcherExistsIsRefused) {
    engine::Host host;
    dirudu::testing::LogCapture log;
    bool ran = false;
    std::thread poster([&ran] { MainThreadDispatcher::ToMainThread([&ran] { ran = true; }); });
    poster.join();
    host.RunFrames(2);
    EXPECT_FALSE(ran);
    // Refused with an error (or, when an earlier run in this process left its quitting flag,
    // with the quitting warning).
    EXPECT_EQ(log.CountStartingWith(LogType::Error, "[Default] dirudu.MainThreadDispatcher can only be created on the main") +
                  log.CountStartingWith(LogType::Warning, "[Default] Instance dirudu.MainThreadDispatcher already destroyed"),
              1);
}

}  // namespace dirudu::dispatch_test
