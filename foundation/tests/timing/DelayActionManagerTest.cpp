#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/timing/DelayActionManager.h"

namespace dirudu::timing_test {

using engine::LogType;

class DelayActionManagerTest : public ::testing::Test {
protected:
    DelayActionManagerTest() : m_Host(Options()) {}
    static engine::HostOptions Options() {
        engine::HostOptions options;
        options.manualStep = 0.75f;
        options.maximumDeltaTime = 1.0f;
        return options;
    }
    DelayActionManager& Manager() { return *DelayActionManager::Instance(); }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    std::vector<std::string> m_Runs;
};

TEST_F(DelayActionManagerTest, IdsCountFromAThousandAndCancelOnlyWhatIsPending) {
    const int first = Manager().AddDelayEvent([] {}, 0.1f);
    const int second = Manager().AddDelayEvent([] {}, 5.0f);
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(second, 1001);
    EXPECT_FALSE(Manager().RemoveDelayEvent(999));
    EXPECT_FALSE(Manager().RemoveDelayEvent(1002));
    Manager().OnTick(0.2f);  // the first ran and was dropped
    EXPECT_FALSE(Manager().RemoveDelayEvent(first));
    EXPECT_TRUE(Manager().RemoveDelayEvent(second));
    EXPECT_TRUE(Manager().RemoveDelayEvent(second));  // marked, not yet dropped
    Manager().OnTick(0.2f);
    EXPECT_FALSE(Manager().RemoveDelayEvent(second));
}

TEST_F(DelayActionManagerTest, ALoopCarriesItsOvershootUnderTheFrameClock) {
    m_Host.RunFrames(1);
    const float start = engine::Time::time();
    std::vector<float> runs;
    Manager().AddDelayEvent([&] { runs.push_back(engine::Time::time() - start); }, 1.0f, true, 1.0f);
    m_Host.RunFrames(4);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0], 1.5f);
    EXPECT_FLOAT_EQ(runs[1], 2.25f);
    EXPECT_FLOAT_EQ(runs[2], 3.0f);
}

TEST_F(DelayActionManagerTest, DueTimersRunInAddOrderAndACancelFromACallbackSkipsLaterOnes) {
    int third = -1;
    Manager().AddDelayEvent([&] { m_Runs.push_back("first"); }, 0.2f);
    Manager().AddDelayEvent(
        [&] {
            m_Runs.push_back("second");
            EXPECT_TRUE(Manager().RemoveDelayEvent(third));
            // Added during the pass with a delay within the frame: runs in the same pass.
            Manager().AddDelayEvent([&] { m_Runs.push_back("added"); }, 0.1f);
        },
        0.2f);
    third = Manager().AddDelayEvent([&] { m_Runs.push_back("third"); }, 0.2f);
    Manager().OnTick(0.1f);
    EXPECT_TRUE(m_Runs.empty());
    Manager().OnTick(0.15f);
    EXPECT_EQ(m_Runs, (std::vector<std::string>{"first", "second", "added"}));
    Manager().OnTick(1.0f);
    EXPECT_EQ(m_Runs.size(), 3u);
}

TEST_F(DelayActionManagerTest, PausedTimersKeepTheirTimeAndAThrowingOneShotRunsOnce) {
    int thrown = 0;
    int after = 0;
    int paused = 0;
    // The failing one first, where it could hide the others.
    const int failing = Manager().AddDelayEvent(
        [&] {
            ++thrown;
            throw std::runtime_error("broken");
        },
        0.5f);
    Manager().AddDelayEvent([&] { ++after; }, 0.5f);
    const int held = Manager().AddDelayEvent([&] { ++paused; }, 1.0f);
    EXPECT_TRUE(Manager().PauseTimerEvent(held));
    EXPECT_FALSE(Manager().PauseTimerEvent(4242));
    for (int i = 0; i < 4; ++i) Manager().OnTick(0.75f);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(m_Log.Count(LogType::Error, "[DelayActionManager] timer " + std::to_string(failing) + " failed: broken"), 1);
    EXPECT_FALSE(Manager().RemoveDelayEvent(failing));

    EXPECT_TRUE(Manager().ResumeTimerEvent(held));
    Manager().OnTick(0.75f);
    EXPECT_EQ(paused, 0);  // a quarter second still to go
    Manager().OnTick(0.25f);
    EXPECT_EQ(paused, 1);
}

TEST_F(DelayActionManagerTest, ALoopStoppedByItsOwnCallbackRunsNoMore) {
    int runs = 0;
    int id = -1;
    id = Manager().AddDelayEvent(
        [&] {
            if (++runs == 2) Manager().RemoveDelayEvent(id);
        },
        0.0f, true, 0.0f);
    for (int i = 0; i < 5; ++i) Manager().OnTick(0.1f);
    EXPECT_EQ(runs, 2);
}

}  // namespace dirudu::timing_test
