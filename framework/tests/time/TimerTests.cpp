/*
 * Checks when delayed and repeating callbacks run, how they are found again for removal, and what
 * a throwing or list-changing callback does to the frame; then checks position texts, Unix
 * conversions and the unscaled clock. The fixture builds a host and initialises the timer, tests
 * add callbacks bound to a Counter, and each host step advances them. The frame lengths are given
 * explicitly, so the expected counts follow from adding them up.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/time/Time.h"
#include "framework/tests/time/TimeZoneScope.h"
#include "framework/time/TimeUtility.h"
#include "framework/time/TimerComponent.h"

namespace {

using dirudu::Action;
using dirudu::DateTime;
using dirudu::DateTimeKind;
using dirudu::Delegate;
using dirudu::TimerComponent;
using dirudu::TimeUtility;

// Target for bound callbacks. Delegates built separately from the same object and method compare
// equal, which lets the tests remove or restart a task with a fresh one.
class Counter {
public:
    int Runs = 0;
    std::vector<int> Params;
    void Run() { ++Runs; }
    void Take(int value) { Params.push_back(value); }
};

engine::HostOptions LongFrames() {
    engine::HostOptions options;
    options.maximumDeltaTime = 1.0f;  // frames of 0.5 s are not capped
    return options;
}

class TimerTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the host already exists when Init is
    // called.
    TimerTest() { TimerComponent::Init(); }
    engine::Ref<TimerComponent> Timer() { return TimerComponent::Instance(); }

    engine::Host m_Host{LongFrames()};
    Counter m_Counter;
};

TEST_F(TimerTest, RunsOnAStrictlyGreaterTime) {
    Timer()->AddTask(1.0f, false, Action(&m_Counter, &Counter::Run));
    m_Host.Step(0.5f);
    m_Host.Step(0.5f);
    EXPECT_EQ(m_Counter.Runs, 0) << "1.0 is not greater than 1.0";
    // Raises the total to 1.5, the first value above the delay of 1.0.
    m_Host.Step(0.5f);
    EXPECT_EQ(m_Counter.Runs, 1);
    EXPECT_EQ(Timer()->TaskCount(), 0u);
    m_Host.RunFrames(10);
    EXPECT_EQ(m_Counter.Runs, 1);
}

TEST_F(TimerTest, ZeroDelayAndRepeatingTasks) {
    Counter zero;
    Timer()->AddTask(0.0f, false, Action(&zero, &Counter::Run));
    // A period shorter than the frame runs once per frame; its overshoot keeps growing.
    Timer()->AddTask(0.3f, true, Action(&m_Counter, &Counter::Run));
    m_Host.Step(0.5f);
    EXPECT_EQ(zero.Runs, 1);
    EXPECT_EQ(m_Counter.Runs, 1);
    // What is left over carries on: 0.5 - 0.3 = 0.2, then 0.7 - 0.3 = 0.4, then 0.9 - 0.3 = 0.6.
    // One frame still makes one call, so three frames give three runs.
    m_Host.Step(0.5f);
    m_Host.Step(0.5f);
    EXPECT_EQ(m_Counter.Runs, 3);
    EXPECT_EQ(Timer()->TaskCount(), 1u);
}

TEST_F(TimerTest, TheCallbackIsTheKey) {
    const Action run(&m_Counter, &Counter::Run);
    Timer()->AddTask(1.0f, false, run);
    m_Host.Step(0.8f);
    // Adding it again starts it from 0.
    Timer()->AddTask(1.0f, false, Action(&m_Counter, &Counter::Run));
    EXPECT_EQ(Timer()->TaskCount(), 1u);
    // Without the restart the total would be 1.6 and the callback would have run; counted anew it
    // is 0.8, and the next 0.3 s takes it past 1.0.
    m_Host.Step(0.8f);
    EXPECT_EQ(m_Counter.Runs, 0);
    m_Host.Step(0.3f);
    EXPECT_EQ(m_Counter.Runs, 1);

    const Delegate<void(int)> take(&m_Counter, &Counter::Take);
    // The argument is stored with the task and passed on at each run; the delegate alone is the
    // key for removing it.
    Timer()->AddTask<int>(0.0f, true, take, 7);
    EXPECT_FALSE(Timer()->RemoveTask(Action(&m_Counter, &Counter::Run))) << "tasks with an argument never match";
    EXPECT_FALSE(Timer()->RemoveTask(Action()));
    m_Host.Step(0.1f);
    EXPECT_EQ(m_Counter.Params, (std::vector<int>{7}));
    EXPECT_TRUE(Timer()->RemoveTask<int>(Delegate<void(int)>(&m_Counter, &Counter::Take)));
    EXPECT_EQ(Timer()->TaskCount(), 0u);
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    engine::testing::LogCapture logs;
    // Both tasks are due in the same frame, so the throw must be caught around the single callback
    // for the counter to run at all.
    Timer()->AddTask(0.0f, false, Action([] { throw std::runtime_error("boom"); }));
    Timer()->AddTask(0.0f, false, Action(&m_Counter, &Counter::Run));
    m_Host.Step(0.1f);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "RunTask Error! boom"));
    EXPECT_EQ(m_Counter.Runs, 1);
    EXPECT_EQ(Timer()->TaskCount(), 0u) << "a failed one-shot task leaves as if it had run";
}

TEST_F(TimerTest, CallbacksMayChangeTheListWhileItIsTicked) {
    // A task added by a callback is ticked in the same step.
    Timer()->AddTask(0.0f, false, Action([&] { Timer()->AddTask(0.0f, false, Action(&m_Counter, &Counter::Run)); }));
    m_Host.Step(0.1f);
    EXPECT_EQ(m_Counter.Runs, 1);

    // A repeating task may end itself from its own callback.
    Action self;
    int selfRuns = 0;
    // Captures self by reference because it receives its value only after the lambda is made. When
    // the callback runs, self equals the delegate stored in the list, so RemoveTask finds the
    // running task.
    self = Action([&] {
        ++selfRuns;
        Timer()->RemoveTask(self);
    });
    Timer()->AddTask(0.0f, true, self);
    m_Host.RunFrames(3);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(Timer()->TaskCount(), 0u);

    Timer()->AddTask(5.0f, true, Action(&m_Counter, &Counter::Run));
    // Drops tasks that are not yet due, repeating ones included, without running them.
    Timer()->Shutdown();
    EXPECT_EQ(Timer()->TaskCount(), 0u);
}

TEST(TimeUtilityTest, TextsOfPositions) {
    struct Case {
        int Seconds;
        const char* Text;
    };
    // Hours appear only from 3600 s on, and they do not roll over into days: 360000 / 3600 = 100.
    const Case cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {3600, "01:00:00"},
                          {3661, "01:01:01"}, {360000, "100:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtility::TimeToString(c.Seconds), c.Text) << c.Seconds;
}

TEST(TimeUtilityTest, UnixConversionsUseTheDevicesZone) {
    {
        TimeZoneScope zone("CST-8");
        EXPECT_EQ(TimeUtility::ConvertUnixTimeToDateTime(0), DateTime(1970, 1, 1, 8, 0, 0));
        // A date without a kind is read as local, so 08:00:10 in this zone is 10 s after the
        // epoch.
        EXPECT_EQ(TimeUtility::ConvertDateTimeToUnixTime(DateTime(1970, 1, 1, 8, 0, 10)), 10);
    }
    {
        TimeZoneScope zone("UTC0");
        EXPECT_EQ(TimeUtility::ConvertDateTimeToUnixTime(DateTime(1970, 1, 1, 0, 0, 10)), 10);
        EXPECT_EQ(TimeUtility::ConvertUnixTimeToDateTime(0), DateTime(1970, 1, 1));
    }
    {
        // Not a fixed +8 h: a zone with summer time converts both ways with the date's own offset.
        TimeZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
        const std::int64_t summerNoonUtc = TimeUtility::ConvertDateTimeToUnixTime(DateTime(2024, 7, 1, 10, 0, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(TimeUtility::ConvertUnixTimeToDateTime(summerNoonUtc), DateTime(2024, 7, 1, 12, 0, 0));
        EXPECT_EQ(TimeUtility::ConvertDateTimeToUnixTime(DateTime(2024, 7, 1, 12, 0, 0)), summerNoonUtc);
        // Noon in winter is 11:00 UTC, and the 500 ms are dropped because the result is in whole
        // seconds.
        EXPECT_EQ(TimeUtility::ConvertDateTimeToUnixTime(DateTime(2024, 1, 1, 12, 0, 0, 500)), 1704106800);
    }
}

TEST(TimeUtilityTest, ClockSumsFrameTimeAndSurvivesAZeroScale) {
    engine::Host host;
    TimeUtility::Init();
    for (int i = 0; i < 10; ++i)
        host.Step(0.25f);
    EXPECT_FLOAT_EQ(TimeUtility::UnscaledTime(), 2.5f);
    EXPECT_EQ(TimeUtility::UnscaledTimeL(), 2) << "halves go to the even neighbour";
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i)
        host.Step(0.25f);
    EXPECT_FLOAT_EQ(TimeUtility::UnscaledTime(), 3.5f) << "the clock runs on while the game time stands still";
    // 3.5 goes up to 4 where 2.5 went down to 2: both are halves and both go to the even number.
    EXPECT_EQ(TimeUtility::UnscaledTimeL(), 4);
    engine::Time::SetTimeScale(2.0f);
    host.Step(0.25f);
    // A doubled scale adds the plain 0.25 s and not 0.5, so the clock ignores the scale in both
    // directions.
    EXPECT_FLOAT_EQ(TimeUtility::UnscaledTime(), 3.75f);
    TimeUtility::Init();
    EXPECT_EQ(TimeUtility::UnscaledTime(), 0.0f);
}

} // namespace
