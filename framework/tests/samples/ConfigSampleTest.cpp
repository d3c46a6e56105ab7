/*
 * Runs TestTasksScript on top of the bundle fixture and checks what it logs. The fixture reduces
 * the captured log to known line beginnings, so order can be compared without the rest of each
 * message. The test starts the framework, adds the script, steps until both the last task line and
 * the name line are there, then checks the task order and the name separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../config/ConfigTestSupport.h"
#include "engine/core/SceneObject.h"
#include "framework/samples/TestTasksScript.h"

namespace dirudu::samples_test {
namespace {

using engine::LogType;

class ConfigSample : public dirudu::testing::BundleFixture {
protected:
    // The sample's information lines by their beginning, in the order logged.
    std::vector<std::string> Heads() const {
        std::vector<std::string> heads;
        for (const auto& entry : m_Log->entries()) {
            if (entry.type != LogType::Log) continue;
            // None of these beginnings is a prefix of another, so an entry adds at most one head.
            // A line logged twice appears twice in the result.
            for (const char* head :
                 {"start run task", "appName = ", "any finish", "all finish", "t3 finish", "RunTaskAsync"})
                if (entry.message.starts_with(head)) heads.push_back(head);
        }
        return heads;
    }
};

TEST_F(ConfigSample, LogsTheShippedAppNameOnceTheConfigurationIsLoaded) {
    Start();
    engine::SceneObject::Create("Sample")->AddComponent<TestTasksScript>();
    ASSERT_TRUE(RunUntil([&] {
        const auto heads = Heads();
        return std::count(heads.begin(), heads.end(), "t3 finish") == 1 &&
               std::count(heads.begin(), heads.end(), "appName = ") == 1;
    }));
    std::vector<std::string> heads = Heads();
    // Calling front() on an empty vector is undefined, so the test stops here first.
    ASSERT_FALSE(heads.empty());
    EXPECT_EQ(heads.front(), "start run task");
    // Where the name falls among the task lines depends on the file transfer; the tasks keep their order.
    std::erase(heads, std::string("appName = "));
    EXPECT_EQ(heads, (std::vector<std::string>{"start run task", "any finish", "RunTaskAsync", "all finish",
                                               "t3 finish"}));
    int named = 0;
    // The full message is compared here because Heads keeps just its beginning.
    for (const auto& entry : Log().entries()) named += entry.type == LogType::Log && entry.message == "appName = Dirudu";
    EXPECT_EQ(named, 1);
    EXPECT_EQ(Log().Count(LogType::Error) + Log().Count(LogType::Exception), 0u);
}

}  // namespace
}  // namespace dirudu::samples_test
