#include "sdk/core/ZVDebugger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/tests/support/RecordingLogHelper.h"

namespace dirudu {
namespace {

using testing::Expensive;
using testing::RecordingLogHelper;

class ZVDebuggerTest : public ::testing::Test {
protected:
    void TearDown() override {
        ZVDebugger::SetLogHelper(std::make_shared<ZVDebugger::DefaultLogHelper>());
        ZVDebugger::SetLogLevel(LogLevel::Warning);
    }
    engine::Host m_Host;
    testing::LogCapture m_Log;
};

TEST_F(ZVDebuggerTest, TheThresholdLetsThroughItsLevelAndAbove) {
    EXPECT_EQ(ZVDebugger::logLevel(), LogLevel::Warning);
    auto helper = std::make_shared<RecordingLogHelper>();
    ZVDebugger::SetLogHelper(helper);
    const struct {
        LogLevel Threshold;
        std::vector<LogLevel> Written;
    } cases[] = {
        {LogLevel::All, {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Fatal}},
        {LogLevel::Debug, {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Fatal}},
        {LogLevel::Info, {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Fatal}},
        {LogLevel::Warning, {LogLevel::Warning, LogLevel::Error, LogLevel::Fatal}},
        {LogLevel::Error, {LogLevel::Error, LogLevel::Fatal}},
        {LogLevel::Fatal, {LogLevel::Fatal}},
        {LogLevel::Off, {}},
    };
    for (const auto& c : cases) {
        ZVDebugger::SetLogLevel(c.Threshold);
        helper->Lines.clear();
        ZVDebugger::Debug("d");
        ZVDebugger::Info("i {0}", 1);
        ZVDebugger::Warning("w");
        ZVDebugger::Error("e {0}{1}", 1, 2);
        ZVDebugger::Fatal("f");
        std::vector<LogLevel> written;
        for (const auto& line : helper->Lines) written.push_back(line.first);
        EXPECT_EQ(written, c.Written) << ToString(c.Threshold);
    }
}

TEST_F(ZVDebuggerTest, TheDefaultHelperTagsTheLevelAndWritesToTheEngineLog) {
    ZVDebugger::SetLogLevel(LogLevel::Info);
    ZVDebugger::Info("[ZVSessionManager] Start tracking");
    ZVDebugger::Error("[A] value {0}", 5);
    ZVDebugger::Warning("[B] {0} => {1}", "HORIZONTAL", "DISABLE");
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[Info][ZVSessionManager] Start tracking"), 1);
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "[Error][A] value 5"), 1);
    EXPECT_EQ(m_Log.Count(engine::LogType::Warning, "[Warning][B] HORIZONTAL => DISABLE"), 1);

    // A passing Fatal comes back to its caller instead.
    try {
        ZVDebugger::Fatal("x");
        FAIL() << "Fatal did not raise";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[Fatal]x");
    }
    EXPECT_EQ(m_Log.Lines().size(), 3u);
}

TEST_F(ZVDebuggerTest, AMessageThatDoesNotPassIsNeitherFormattedNorChecked) {
    int calls = 0;
    ZVDebugger::Info("{0}", Expensive{&calls});
    ZVDebugger::Info(nullptr, 1);
    EXPECT_EQ(calls, 0);

    // Without a helper nothing passes at any threshold.
    ZVDebugger::SetLogLevel(LogLevel::All);
    ZVDebugger::SetLogHelper(nullptr);
    ZVDebugger::Info(nullptr, 1);
    ZVDebugger::Fatal("{0}", Expensive{&calls});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(ZVDebuggerTest, APassingMessageWithoutFormatOrArgumentsFails) {
    ZVDebugger::SetLogLevel(LogLevel::Info);
    const auto messageOf = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "nothing raised";
    };
    EXPECT_EQ(messageOf([] { ZVDebugger::Info(nullptr, 1); }), "Format is invalid.");
    EXPECT_EQ(messageOf([] { ZVDebugger::Info("{0}", static_cast<const FormatArgList*>(nullptr)); }),
              "Args is invalid.");
    const FormatArgList args{7, "seven"};
    ZVDebugger::Info("{0} is {1}", &args);
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[Info]7 is seven"), 1);
}

}  // namespace
}  // namespace dirudu
