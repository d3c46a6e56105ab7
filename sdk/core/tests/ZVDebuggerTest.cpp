#include "sdk/core/ZVDebugger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

class ZVDebuggerTest : public ::testing::Test {
protected:
    void TearDown() override { ZVDebugger::SetLogLevel(ZVDebugger::Level::Warning); }
    engine::Host m_Host;
    testing::LogCapture m_Log;
};

TEST_F(ZVDebuggerTest, WarningThresholdAtStartAndLinesTaggedWithTheirLevel) {
    EXPECT_EQ(ZVDebugger::logLevel(), ZVDebugger::Level::Warning);
    ZVDebugger::Info("hidden");
    ZVDebugger::Info("hidden {0}", std::string("too"));
    ZVDebugger::Error("root view: missing root view prefab View/X");
    ZVDebugger::Warning("careful");
    ASSERT_EQ(m_Log.Lines().size(), 2u);
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "[Error]root view: missing root view prefab View/X"), 1);
    EXPECT_EQ(m_Log.Count(engine::LogType::Warning, "[Warning]careful"), 1);

    ZVDebugger::SetLogLevel(ZVDebugger::Level::Info);
    ZVDebugger::Info("shown {0} of {1}", "one", std::string("two"));
    ZVDebugger::Debug("still hidden");
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[Info]shown one of two"), 1);
    EXPECT_EQ(m_Log.Lines().size(), 3u);
}

TEST(ZVDebuggerFormat, FillsNumberedItemsAndKeepsTheRest) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"{0}-{1}-{2}", "a-b-c"},
        {"{2}{0}{2}", "cac"},
        {"{3} {x} {", "{3} {x} {"},
        {"no items", "no items"},
        {"{0}", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZVDebugger::Format(c.format, {"a", "b", "c"}), c.expected) << c.format;
}

}  // namespace
}  // namespace dirudu
