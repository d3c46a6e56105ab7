/*
 * Checks that callables posted to the main thread run during host steps, in a fixed order and
 * without one failure stopping the rest. One-shot callables run first and are then dropped,
 * per-frame ones follow and stay until removed, and fixed-step ones are kept apart. Tests post
 * through CallbackUtil or MonoDelegate, run frames and compare the recorded calls and the captured
 * log. Init has to come before posting, since a post without an instance is logged and lost.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/MonoDelegate.h"

namespace dirudu::callback_test {

using engine::LogType;

class CallbackUtilTest : public ::testing::Test {
protected:
    // The host member is built before this body runs, so Init has a running host to create its
    // object in.
    CallbackUtilTest() { CallbackUtil::Init(); }

    // The action copies the text but points to the fixture, so it must not run after the test has
    // ended.
    Action Record(std::string text) {
        return Action([this, text] { m_Calls.push_back(text); });
    }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    std::vector<std::string> m_Calls;
};

TEST_F(CallbackUtilTest, ActionFromAnotherThreadRunsOnceWithItsArguments) {
    ASSERT_TRUE(CallbackUtil::Instance());
    EXPECT_EQ(CallbackUtil::Instance()->name(), "CallbackFunctionalityObject");
    std::thread::id ranOn;
    Delegate<void(std::string, int)> callback([&](std::string package, int display) {
        ranOn = std::this_thread::get_id();
        m_Calls.push_back(package + "#" + std::to_string(display));
    });
    // The arguments must match the callable's parameter types, so the string is built explicitly;
    // a bare literal would be a character pointer.
    std::thread android([&] { CallbackUtil::MainThreadCall(callback, true, {std::string("ai.zelvo.app"), 7}); });
    // Joining first means that the post is complete when the empty list is checked, so posting
    // alone has run nothing.
    android.join();
    EXPECT_TRUE(m_Calls.empty());
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"ai.zelvo.app#7"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // Two more frames show that a one-shot callable is dropped after its first run.
    m_Host.RunFrames(2);
    EXPECT_EQ(m_Calls.size(), 1u);
}

TEST_F(CallbackUtilTest, OneShotActionsRunBeforePerFrameOnesAndPostsWaitForTheNextStep) {
    const Action perFrame = Record("frame");
    MonoDelegate::AddUpdateCallback(perFrame);
    // Posted after the per-frame action, yet expected before it: the kind of callable decides the
    // order, not the time of posting.
    CallbackUtil::MainThreadCall(Record("A"));
    CallbackUtil::MainThreadCall(Action([this] {
        m_Calls.push_back("B");
        // Posted while the one-shot callables are being run, so it belongs to the next frame and
        // not to the current one.
        CallbackUtil::MainThreadCall(Record("posted by B"));
    }));
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"A", "B", "frame"}));
    m_Calls.clear();
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"posted by B", "frame"}));

    // Removing the per-frame action leaves a pending one-shot of the same callable.
    m_Calls.clear();
    // The same callable is now in both lists. Removing the per-frame entry leaves one run over two
    // frames; had it stayed, there would be three.
    CallbackUtil::MainThreadCall(perFrame, true);
    MonoDelegate::RemoveUpdateCallback(perFrame);
    m_Host.RunFrames(2);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"frame"}));
}

TEST_F(CallbackUtilTest, APerFrameActionThatRemovesItselfStopsFromTheNextStep) {
    // The action sits behind a pointer so that its own body can name it when removing itself.
    auto self = std::make_shared<Action>();
    int runs = 0;
    *self = Action([&] {
        ++runs;
        CallbackUtil::RemoveMainThreadCall(*self);
        // Still has to run: removing a callable must not cut off or destroy the one being
        // executed.
        m_Calls.push_back("after remove");
    });
    // The false makes it a per-frame action, which would run three times in three frames if the
    // removal had no effect.
    CallbackUtil::MainThreadCall(*self, false);
    m_Host.RunFrames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"after remove"}));
}

TEST_F(CallbackUtilTest, FailuresAreLoggedAndTheOthersStillRun) {
    CallbackUtil::MainThreadCall(Action([] { throw std::runtime_error("one-shot failed"); }));
    CallbackUtil::MainThreadCall(Delegate<void(int)>([&](int) { m_Calls.push_back("wrong"); }), true,
                                 {std::string("not an int")});
    CallbackUtil::MainThreadCall(Delegate<void(int)>([&](int) { m_Calls.push_back("wrong"); }), true, {});
    // Posted behind the failing callables, so it runs only if none of them ends the loop.
    CallbackUtil::MainThreadCall(Record("after"));
    CallbackUtil::MainThreadCall(Action(), true);  // a null callable does nothing
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"after"}));
    // Three kinds of failure leave one exception line each: a throwing body, an argument of the
    // wrong type and a missing argument.
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "one-shot failed"), 1);
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "does not fit"), 1);
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "Parameter count mismatch."), 1);
}

TEST_F(CallbackUtilTest, FixedStepCallablesAreRegisteredOnce) {
    int runs = 0;
    const Action fixed([&] { ++runs; });
    // The failing one first, so a failure that stopped the list would stop the others too.
    CallbackUtil::AddFixedUpdate(Action([] { throw std::runtime_error("fixed failed"); }));
    MonoDelegate::AddFixedUpdateCallback(fixed);
    // The second registration of the same callable must be ignored, otherwise one fixed step would
    // count 2 runs.
    MonoDelegate::AddFixedUpdateCallback(fixed);
    m_Host.Step(0.02f);
    EXPECT_EQ(runs, 1);
    MonoDelegate::RemoveFixedUdpateCallback(fixed);
    m_Host.Step(0.02f);
    EXPECT_EQ(runs, 1);
    // A failing callable stays registered, so two fixed steps log its failure twice.
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "fixed failed"), 2);
}

TEST_F(CallbackUtilTest, AnActionThatWaitsForAPostingThreadDoesNotDeadlock) {
    // The action waits for another thread that posts to the same lists meanwhile.
    CallbackUtil::MainThreadCall(Action([this] {
        std::thread poster([this] {
            CallbackUtil::MainThreadCall(Record("from poster"));
            MonoDelegate::AddUpdateCallback(Record("frame from poster"));
        });
        // Waits inside a running action. If a lock on the lists were held while actions run, the
        // poster could not finish and this join would never return.
        poster.join();
    }));
    m_Host.RunFrames(1);
    // The per-frame list is read after the one-shot ones ran, so its new action runs at once.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"frame from poster"}));
    m_Host.RunFrames(1);
    // The posted one-shot missed the first frame and runs in the second, ahead of the per-frame
    // action, which has now run in both.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"frame from poster", "from poster", "frame from poster"}));
}

// Does without the fixture, because the fixture's constructor would call Init.
TEST(CallbackUtilLifetime, PostingWithoutAnInstanceIsLoggedAndIgnored) {
    engine::Host host;
    dirudu::testing::LogCapture log;
    int runs = 0;
    CallbackUtil::MainThreadCall(Action([&] { ++runs; }));
    host.RunFrames(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log.CountStartingWith(LogType::Warning, "[CallbackUtil] MainThreadCall before Init"), 1);
}

}  // namespace dirudu::callback_test
