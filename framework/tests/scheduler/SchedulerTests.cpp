/*
 * Pins down when and in which order Scheduler runs delayed calls and listeners. The tests register
 * callbacks that append to a log, step the host by chosen frame lengths and compare the log.
 * Within a step the update listeners come first, then due real-time calls, then due frame calls,
 * and each kind of delayed call runs from the newest to the oldest.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/time/Time.h"
#include "framework/scheduler/Scheduler.h"

namespace {

using dirudu::Scheduler;
using Log = std::vector<std::string>;

class SchedulerTest : public ::testing::Test {
protected:
    engine::Host m_Host;
    Log m_Log;

    // The text is copied but the fixture is captured by pointer, so the callback must not run
    // after the fixture is gone.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { m_Log.push_back(what); };
    }
};

struct Listener : Scheduler::IUpdate, Scheduler::ILateUpdate {
    Log* log = nullptr;
    std::string label;
    std::function<void()> onUpdate;
    void Update(float) override {
        // The line is logged before onUpdate runs, so whatever the callback logs comes after it.
        // The log pointer must be set before the listener is registered.
        log->push_back(label + ".Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate(float) override { log->push_back(label + ".LateUpdate"); }
};

TEST_F(SchedulerTest, RealTimeDelaysFollowRealTimeWhateverTheScale) {
    Scheduler::Delay(0.0f, Note("now"));
    Scheduler::Delay(1.5f, Note("later"));
    m_Host.Step(0.5f);
    EXPECT_EQ(m_Log, (Log{"now"}));
    // With the scale at zero game time stands still, yet the steps still add up to 0.5, 1.0 and
    // 1.5 s, and the third reaches the delay.
    engine::Time::SetTimeScale(0.0f);
    m_Host.Step(0.5f);
    EXPECT_EQ(m_Log, (Log{"now"}));
    m_Host.Step(0.5f);
    EXPECT_EQ(m_Log, (Log{"now", "later"})) << "1.5 s of real time passed while the game time stood still";
    m_Host.Step(0.5f);
    EXPECT_EQ(m_Log.size(), 2u) << "a delayed call runs once";
}

TEST_F(SchedulerTest, FrameDelaysCountFrames) {
    m_Host.Step(0.1f);
    const int frame = engine::Time::frameCount();
    // Registered at frame N, the call runs in the step that brings the count to N + 2, so the
    // first step below must leave the log empty.
    Scheduler::DelayFrame(2, [&] {
        m_Log.push_back("ran");
        EXPECT_EQ(engine::Time::frameCount(), frame + 2);
    });
    m_Host.Step(0.1f);
    EXPECT_TRUE(m_Log.empty());
    m_Host.Step(0.1f);
    EXPECT_EQ(m_Log, (Log{"ran"}));
}

TEST_F(SchedulerTest, DueCallsRunNewestFirstAndRealTimeBeforeFrames) {
    // The two kinds are registered alternately, so the expected grouping cannot come from
    // registration order.
    Scheduler::DelayFrame(0, Note("frame a"));
    Scheduler::Delay(0.0f, Note("time a"));
    Scheduler::DelayFrame(0, Note("frame b"));
    Scheduler::Delay(0.0f, Note("time b"));
    m_Host.Step(0.1f);
    EXPECT_EQ(m_Log, (Log{"time b", "time a", "frame b", "frame a"}));
}

TEST_F(SchedulerTest, CancelledCallsNeverRun) {
    auto handle = Scheduler::Delay(0.2f, Note("cancelled"));
    auto frameHandle = Scheduler::DelayFrame(1, Note("cancelled frame"));
    auto ran = Scheduler::Delay(0.0f, Note("ran"));
    handle->Cancel();
    frameHandle->Cancel();
    // Thirty frames of 1/60 s are half a second, well past the 0.2 s and the one frame the
    // cancelled calls would have waited.
    m_Host.RunFrames(30);
    EXPECT_EQ(m_Log, (Log{"ran"}));
    ran->Cancel();  // after it ran: no effect
}

TEST_F(SchedulerTest, CallsRegisteredDuringAStep) {
    auto listener = std::make_shared<Listener>();
    listener->log = &m_Log;
    listener->label = "L";
    // Made in the update walk: visited by the walks that follow in the same step.
    listener->onUpdate = [&] {
        listener->onUpdate = nullptr;
        Scheduler::DelayFrame(0, [&] {
            m_Log.push_back("frame from update");
            // Made by a delayed action: not visited by its own walk, but the next step.
            Scheduler::DelayFrame(0, Note("frame from frame"));
        });
        Scheduler::Delay(0.0f, [&] {
            m_Log.push_back("time from update");
            Scheduler::DelayFrame(0, Note("frame from time"));
        });
    };
    Scheduler::ListenUpdate(listener);
    m_Host.Step(0.1f);
    // The real-time call was made last but its walk comes first. The frame call it adds is then
    // newer than the one from the update, so it runs ahead of it in the same step.
    EXPECT_EQ(m_Log, (Log{"L.Update", "time from update", "frame from time", "frame from update"}));
    m_Log.clear();
    m_Host.Step(0.1f);
    EXPECT_EQ(m_Log, (Log{"L.Update", "frame from frame"}));
    Scheduler::UnListenUpdate(listener);
}

TEST_F(SchedulerTest, ListenersInRegistrationOrderAndCountedRegistrations) {
    auto a = std::make_shared<Listener>();
    auto b = std::make_shared<Listener>();
    a->log = b->log = &m_Log;
    a->label = "A";
    b->label = "B";
    Scheduler::ListenUpdate(a);
    Scheduler::ListenUpdate(b);
    // A second registration of the same listener is kept as its own entry, so A is called twice in
    // a step.
    Scheduler::ListenUpdate(a);
    Scheduler::ListenLateUpdate(b);
    m_Host.Step(0.1f);
    EXPECT_EQ(m_Log, (Log{"A.Update", "B.Update", "A.Update", "B.LateUpdate"}));
    m_Log.clear();
    // One registration is removed, and it is the first: A, B, A becomes B, A.
    Scheduler::UnListenUpdate(a);
    Scheduler::UnListenLateUpdate(b);
    Scheduler::UnListenUpdate(std::make_shared<Listener>());  // unknown: nothing
    m_Host.Step(0.1f);
    EXPECT_EQ(m_Log, (Log{"B.Update", "A.Update"}));
}

TEST_F(SchedulerTest, AThrowingDelayedActionRunsOnce) {
    engine::testing::LogCapture logs;
    int runs = 0;
    Scheduler::Delay(0.0f, [&] {
        ++runs;
        throw std::runtime_error("action failed");
    });
    Scheduler::Delay(0.0f, Note("older call"));
    // Three frames give the failed action further chances to run, so a count of one shows that
    // throwing still uses the call up. The exception must end up in the log; leaving RunFrames
    // would fail the test.
    m_Host.RunFrames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "action failed"));
    // The step ended at the error; the older call runs at the next one.
    EXPECT_EQ(m_Log, (Log{"older call"}));
}

} // namespace
