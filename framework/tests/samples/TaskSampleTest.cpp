/*
 * Measures when TestTasksScript logs its lines and when a DelayTask counts as done. The script
 * runs on a bare engine host that is stepped one frame at a time, and the frame count is noted
 * when a line first shows up in the captured log. Distances from the first line then give the task
 * times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/samples/DelayTask.h"
#include "framework/samples/TestTasksScript.h"
#include "framework/tasks/TaskManager.h"

namespace dirudu::samples_test {

using engine::LogType;

class TaskSample : public ::testing::Test {
protected:
    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;

    std::vector<std::string> Heads() const {
        std::vector<std::string> heads;
        for (const auto& line : m_Log.Lines()) {
            if (line.Type != LogType::Log) continue;
            for (const char* head : {"start run task", "any finish", "all finish", "t3 finish", "RunTaskAsync"})
                if (line.Message.starts_with(head)) heads.push_back(head);
        }
        return heads;
    }
};

TEST_F(TaskSample, LogsAnyThenAllThenT3AtTheirTimes) {
    engine::SceneObject::Create("Sample")->AddComponent<TestTasksScript>();
    std::vector<std::pair<std::string, int>> seen;  // first frame each line appeared
    // 360 frames are six seconds, which leaves a second after the last line expected near frame
    // 300.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        m_Host.RunFrames(1);
        for (const auto& head : Heads()) {
            bool known = false;
            // Heads returns the whole log again each frame, so a known line is skipped to keep its
            // first frame.
            for (const auto& s : seen) known = known || s.first == head;
            if (!known) seen.emplace_back(head, engine::Time::frameCount());
        }
    }
    EXPECT_EQ(Heads(), (std::vector<std::string>{"start run task", "any finish", "RunTaskAsync", "all finish",
                                                 "t3 finish"}));
    // The indexes below need five entries, so a missing line stops the test here.
    ASSERT_EQ(seen.size(), 5u);
    // Frames of 1/60 s: about 1 s, 2.5 s, 3 s and 5 s after the start.
    EXPECT_NEAR(seen[1].second - seen[0].second, 60, 3);
    // 2.5 s at 60 frames a second is 150 frames; the tolerance of 3 is 0.05 s.
    EXPECT_NEAR(seen[2].second - seen[0].second, 150, 3);
    EXPECT_NEAR(seen[3].second - seen[0].second, 180, 3);
    EXPECT_NEAR(seen[4].second - seen[0].second, 300, 3);
    EXPECT_EQ(TaskManager::Instance()->maxTasks, 100);
    EXPECT_EQ(m_Log.CountContaining(LogType::Log, "RunTaskAsync: after 2.5 seconds"), 1);
}

TEST(DelayTaskSample, IsDoneOnceItsTimeIsReached) {
    DelayTask task(1.0f);
    task.Update(0.5f);
    EXPECT_FALSE(task.IsDone());
    // 0.5 + 0.5 is exactly 1.0 in floating point, so this shows that reaching the duration is
    // enough.
    task.Update(0.5f);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(DelayTask().IsDone() == false);
}

}  // namespace dirudu::samples_test
