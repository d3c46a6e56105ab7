#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/timing/Ftimer.h"

namespace dirudu::timing_test {

using engine::LogType;

class FtimerTest : public ::testing::Test {
protected:
    FtimerTest() : m_Host(Options()) {}
    static engine::HostOptions Options() {
        engine::HostOptions options;
        options.manualStep = 0.5f;
        options.maximumDeltaTime = 1.0f;
        return options;
    }
    std::function<void()> Record(std::string name) {
        return [this, name] { m_Fired.push_back(name + "@" + std::to_string(engine::Time::frameCount())); };
    }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    std::vector<std::string> m_Fired;
};

TEST_F(FtimerTest, EventsFireInDueOrderInTheFirstFrameAfterTheirDelay) {
    m_Host.RunFrames(1);  // game time 0.5
    EXPECT_TRUE(Ftimer::AddEvent("three", 3.0f, Record("three")));
    EXPECT_TRUE(Ftimer::AddEvent("one", 1.0f, Record("one")));
    EXPECT_TRUE(Ftimer::AddEvent("two", 2.0f, Record("two")));
    EXPECT_TRUE(Ftimer::AddEvent("also two", 2.0f, Record("also two")));
    EXPECT_FALSE(Ftimer::AddEvent("one", 0.0f, Record("duplicate")));  // the first delay stands
    EXPECT_TRUE(Ftimer::HasTimer("one"));
    m_Host.RunFrames(8);
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"one@3", "two@5", "also two@5", "three@7"}));
    EXPECT_FALSE(Ftimer::HasTimer("one"));
    EXPECT_TRUE(Ftimer::AddEvent("one", 0.0f, Record("again")));  // the key is free again
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Fired.back(), "again@10");
}

TEST_F(FtimerTest, RefusalsAndResets) {
    EXPECT_FALSE(Ftimer::AddEvent("negative", -1.0f, Record("negative")));
    EXPECT_FALSE(Ftimer::AddEvent("missing", 1.0f, nullptr));
    EXPECT_EQ(m_Log.Count(LogType::Error, "the event is illegal!"), 2);
    EXPECT_FALSE(Ftimer::HasTimer("negative"));
    Ftimer::Reset("nothing");
    EXPECT_EQ(m_Log.Count(LogType::Log, "ther is not the key:nothing"), 1);

    // A delay of 5 reset after 4 seconds fires 9 seconds after it was added; an event due
    // earlier is not held back.
    Ftimer::AddEvent("long", 5.0f, Record("long"));
    Ftimer::AddEvent("short", 6.0f, Record("short"));
    m_Host.RunFrames(8);  // 4 s
    Ftimer::Reset("long");
    m_Host.RunFrames(9);  // 8.5 s
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"short@12"}));
    m_Host.RunFrames(1);  // 9 s
    EXPECT_EQ(m_Fired.back(), "long@18");
}

TEST_F(FtimerTest, AFailingCallbackIsLoggedDroppedAndRaised) {
    Ftimer::AddEvent("bad", 0.0f, [] { throw std::runtime_error("callback broke"); });
    Ftimer::AddEvent("good", 0.0f, Record("good"));
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Log.Count(LogType::Error, "OprateTimeUpEvent exception:std.runtime_error: callback broke"), 1);
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "callback broke"), 1);  // the frame reports it too
    EXPECT_FALSE(Ftimer::HasTimer("bad"));
    EXPECT_TRUE(m_Fired.empty());
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"good@2"}));
}

TEST_F(FtimerTest, ACallbackMayAddEventsDueInTheSamePass) {
    Ftimer::AddEvent("first", 0.0f, [this] {
        m_Fired.push_back("first");
        Ftimer::AddEvent("chained", 0.0f, Record("chained"));
    });
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"first", "chained@1"}));
}

TEST_F(FtimerTest, NothingFiresWhileTimeStandsStill) {
    Ftimer::AddEvent("a", 0.5f, Record("a"));
    engine::Time::SetTimeScale(0.0f);
    m_Host.RunFrames(5);
    EXPECT_TRUE(m_Fired.empty());
    engine::Time::SetTimeScale(1.0f);
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Fired.size(), 1u);
}

}  // namespace dirudu::timing_test
