/*
 * Checks which messages the static logger passes to its writer, how it fills in formats and what
 * it does when formatting fails. The writer and the threshold are shared by the whole process, so
 * the fixture installs a recording writer before each test and puts the default one back
 * afterwards. The last test uses that default writer and looks at the engine's log instead.
 * Throughout, the threshold and the writer are consulted before any text is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/logging/DefaultLogHelper.h"
#include "foundation/logging/ZVLogger.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/tests/support/RecordingLogHelper.h"

namespace dirudu {
namespace {

using testing::Expensive;
using testing::RecordingLogHelper;

class ZVLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new recorder per test starts with no lines; the fixture keeps a share of it to read
        // what was written.
        m_Helper = std::make_shared<RecordingLogHelper>();
        ZVLogger::SetLogHelper(m_Helper);
        ZVLogger::SetLogLevel(LogLevel::Info);
    }
    void TearDown() override {
        // The logger would otherwise go on writing to this test's recorder, also in tests outside
        // the fixture.
        ZVLogger::SetLogHelper(std::make_shared<DefaultLogHelper>());
        ZVLogger::SetLogLevel(LogLevel::Info);
    }

    // Logs one message at each of the five levels and returns the levels that were written.
    std::vector<LogLevel> WrittenLevels() {
        // Starts from an empty record, so the helper can be called once per threshold in a loop.
        m_Helper->Lines.clear();
        ZVLogger::Debug("d");
        ZVLogger::Info("i");
        ZVLogger::Warning("w");
        ZVLogger::Error("e");
        ZVLogger::Fatal("f");
        std::vector<LogLevel> levels;
        for (const auto& line : m_Helper->Lines) levels.push_back(line.first);
        return levels;
    }

    std::shared_ptr<RecordingLogHelper> m_Helper;
};

TEST_F(ZVLoggerTest, ThresholdLetsThroughLevelsAtOrAboveIt) {
    using L = LogLevel;
    // All and Debug let the same five levels through, as Debug is the lowest level there is; Off
    // stops even Fatal.
    const std::pair<L, std::vector<L>> table[] = {
        {L::All, {L::Debug, L::Info, L::Warning, L::Error, L::Fatal}},
        {L::Debug, {L::Debug, L::Info, L::Warning, L::Error, L::Fatal}},
        {L::Info, {L::Info, L::Warning, L::Error, L::Fatal}},
        {L::Warning, {L::Warning, L::Error, L::Fatal}},
        {L::Error, {L::Error, L::Fatal}},
        {L::Fatal, {L::Fatal}},
        {L::Off, {}},
    };
    for (const auto& [threshold, expected] : table) {
        ZVLogger::SetLogLevel(threshold);
        EXPECT_EQ(ZVLogger::logLevel(), threshold);
        EXPECT_EQ(WrittenLevels(), expected) << static_cast<int>(threshold);
    }
}

TEST_F(ZVLoggerTest, AllFormsPassTheTextOrTheFilledFormat) {
    const FormatArgList args = {1, 2, 3, 4};
    // A call without arguments passes its text on untouched, so the braces survive.
    ZVLogger::Info("[Tag] plain {0}");
    ZVLogger::Info("{0}", 1);
    ZVLogger::Warning("{0}-{1}", 1, "b");
    ZVLogger::Error("{0}{1}{2}", 1, 2, 3);
    // Both list forms give 4321: here the indices run backwards over 1, 2, 3, 4, below they run
    // forwards over 4, 3, 2, 1.
    ZVLogger::Info("{3}{2}{1}{0}", &args);
    ZVLogger::Info("{0}{1}{2}{3}", {4, 3, 2, 1});
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "[Tag] plain {0}"}, {LogLevel::Info, "1"},     {LogLevel::Warning, "1-b"},
        {LogLevel::Error, "123"},            {LogLevel::Info, "4321"},  {LogLevel::Info, "4321"},
    };
    EXPECT_EQ(m_Helper->Lines, expected);
}

TEST_F(ZVLoggerTest, DisabledMessagesAreNeverFormatted) {
    // Goes up when the argument is turned into text, which makes needless formatting visible.
    int calls = 0;
    const Expensive expensive{&calls};
    const char* missing = nullptr;
    // SetUp left the threshold at Info, so Debug messages are discarded before their arguments are
    // looked at.
    ZVLogger::Debug("{0}", expensive);
    ZVLogger::Debug(expensive);
    ZVLogger::Debug(missing, 1);                                  // a missing format does not fail
    // The cast selects the overload that takes a pointer to an argument list.
    ZVLogger::Debug("{0}", static_cast<const FormatArgList*>(nullptr));
    ZVLogger::Debug("{0} {1}", 1);                                // nor does a malformed one
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(m_Helper->Lines.empty());

    // An enabled message converts its argument exactly once.
    ZVLogger::Info("{0}", expensive);
    EXPECT_EQ(calls, 1);

    // Without a writer nothing is formatted whatever the threshold.
    ZVLogger::SetLogHelper(nullptr);
    ZVLogger::SetLogLevel(LogLevel::All);
    // Fatal does not throw here either: with the default helper the exception comes from the
    // writer, and there is none.
    ZVLogger::Fatal("{0}", expensive);
    ZVLogger::Error(missing, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ZVLoggerTest, FormattingFailuresReachTheCallerWhenWritten) {
    const char* missing = nullptr;
    try {
        // The same kinds of call that were ignored at Debug level throw at Info, because now the
        // text is really built.
        ZVLogger::Info(missing, 1);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Format is invalid.");
    }
    try {
        ZVLogger::Info("{0}", static_cast<const FormatArgList*>(nullptr));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Args is invalid.");
    }
    // Two placeholders with one argument: index 1 has nothing to refer to.
    EXPECT_THROW(ZVLogger::Info("{0} {1}", 1), FormatException);
    // Formatting comes before writing, so a failed message leaves no partial line behind.
    EXPECT_TRUE(m_Helper->Lines.empty());
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

// Relies on the default writer being installed, which is how the fixture above leaves the logger.
TEST(DefaultLogHelper, WritesToTheEngineLogAndRaisesFatal) {
    engine::Host host;
    dirudu::testing::LogCapture log;
    ZVLogger::SetLogLevel(LogLevel::All);
    ZVLogger::Debug("[Area] debug {0}", 1);
    ZVLogger::Info("[Area] info");
    ZVLogger::Warning("[Area] warning");
    ZVLogger::Error("[Area] error");
    try {
        // The exception carries the filled-in text, so the argument "page" shows up in what().
        ZVLogger::Fatal("[Area] missing view {0}", "page");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[Area] missing view page");
    }
    ZVLogger::SetLogLevel(LogLevel::Off);
    // At Off the message is dropped before it reaches the writer, so nothing is thrown.
    ZVLogger::Fatal("not raised");
    ZVLogger::SetLogLevel(LogLevel::Info);

    // Four and not five: the fatal message travels in its exception and is not logged as well.
    // Debug and Info both arrive as type Log.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Count(engine::LogType::Log, "[Area] debug 1"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "[Area] info"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[Area] warning"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Area] error"), 1);
}

}  // namespace
}  // namespace dirudu
