/*
 * Runs the profiler log saver and the leak lister inside a live engine host and checks what they
 * leave behind: files on disk, captured log lines and drawn GUI elements. The fixture gives each
 * test its own host and log capture, and tests step frames by hand so that frame counts are exact.
 * The saver is driven by frames alone, the leak lister either directly through its static call or
 * by a click followed by a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/imgui/GUI.h"
#include "engine/profiling/Profiler.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Screen.h"
#include "foundation/debugging/DetectLeaks.h"
#include "foundation/debugging/ProfilerDataSaverComponent.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu::debugging_test {

using engine::LogType;
namespace fs = std::filesystem;

class DeveloperTools : public ::testing::Test {
protected:
    // Declared before the log capture, so it is built first and destroyed last; the capture lives
    // entirely inside the host's lifetime.
    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;

    // Keeps messages of type Log and drops the rest, so a stray warning cannot upset the exact
    // line counts below.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& line : m_Log.Lines())
            if (line.Type == LogType::Log) lines.push_back(line.Message);
        return lines;
    }
};

TEST_F(DeveloperTools, ProfilerLogsRollEvery300FramesAfterClearingTheFolder) {
    const std::string folder = ProfilerDataSaverComponent::SavePath();
    EXPECT_EQ(folder, engine::Application::persistentDataPath() + "/ProfileLogs/");
    // Logs of an earlier run.
    fs::create_directories(folder + "old");
    // The temporary stream closes at the end of this statement, so the stale file is complete on
    // disk before the component is added.
    std::ofstream(folder + "profilerLog7") << "stale";

    // No frame runs between this call and the checks below: the clearing and the profiler setup
    // must happen while the component is being added.
    auto saver = engine::SceneObject::Create("Saver")->AddComponent<ProfilerDataSaverComponent>();
    EXPECT_FALSE(fs::exists(folder + "profilerLog7"));
    EXPECT_FALSE(fs::exists(folder + "old"));
    EXPECT_EQ(engine::Profiler::maxUsedMemory(), 268435456);
    EXPECT_TRUE(engine::Profiler::enabled());
    EXPECT_TRUE(engine::Profiler::enableBinaryLog());
    EXPECT_EQ(engine::Profiler::logFile(), folder + "profilerLog0");

    // One frame short of the roll: the count stays 0 after frame 299, and frame 300 makes it 1 and
    // moves the log file to profilerLog1.
    m_Host.RunFrames(299);
    EXPECT_EQ(saver->count(), 0);
    // Something else switching the profiler off does not stop the recording.
    engine::Profiler::SetEnabled(false);
    m_Host.RunFrames(1);
    EXPECT_EQ(saver->count(), 1);
    EXPECT_EQ(engine::Profiler::logFile(), folder + "profilerLog1");
    EXPECT_TRUE(engine::Profiler::enabled());
    m_Host.RunFrames(300);
    EXPECT_EQ(saver->count(), 2);
    // 4-byte header, then 16 bytes a frame.
    const auto first = fs::file_size(folder + "profilerLog0");
    // The profiler was switched off just before the roll, so the first log may lack a record. It
    // must still hold whole records, and at least 298 of them: 4 + 16 * 298 = 4772 bytes.
    EXPECT_EQ((first - 4) % 16, 0u);
    EXPECT_GE(first, 4u + 16u * 298u);
    // The second log ran undisturbed and must be exact: 4 + 16 * 300 = 4804 bytes.
    EXPECT_EQ(fs::file_size(folder + "profilerLog1"), 4u + 16u * 300u);
    EXPECT_TRUE(fs::exists(folder + "profilerLog2"));
}

TEST_F(DeveloperTools, ListsSplitAfterEntry500AndCountUnnamedObjects) {
    std::vector<std::string> names;
    // Indices 0 to 1199: the first message takes 0 to 500, which is 501 entries, and the second
    // takes the remaining 699.
    for (int i = 0; i < 1200; ++i) names.push_back("tex" + std::to_string(i));
    DetectLeaks::ListNames(names, true);
    auto lines = InfoLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("0. tex0\n"));
    EXPECT_TRUE(lines[0].ends_with("500. tex500\n"));
    EXPECT_TRUE(lines[1].starts_with("501. tex501\n"));
    EXPECT_TRUE(lines[1].ends_with("1199. tex1199\n"));

    m_Log.Clear();
    // With the flag off, the same 1200 names go out as one message.
    DetectLeaks::ListNames(names, false);
    EXPECT_EQ(InfoLines().size(), 1u);

    m_Log.Clear();
    // The middle entry is left out but still uses up its index, so "c" is printed as 2 and not as
    // 1.
    DetectLeaks::ListNames({"a", "", "c"}, true);
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"0. a\n2. c\n"}));
    m_Log.Clear();
    // An empty list still writes one message.
    DetectLeaks::ListNames({}, true);
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{""}));
}

TEST_F(DeveloperTools, ButtonsAreDrawnInTheirAreaAndAClickRunsTheList) {
    auto holder = engine::SceneObject::Create("Leaks");
    holder->AddComponent<DetectLeaks>();
    auto texture = engine::Object::New<engine::Texture2D>(4, 4);
    texture->SetName("Shiny");
    auto hidden = engine::SceneObject::Create("Hidden Thing");
    // Made inactive on purpose: the object list clicked further down has to include it.
    hidden->SetActive(false);
    m_Host.RunFrames(1);

    const auto& drawn = engine::GUI::drawList();
    // One area followed by seven buttons, so the buttons sit at indices 1 to 7.
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_EQ(drawn[0].kind, engine::GUI::ElementKind::Area);
    EXPECT_FLOAT_EQ(drawn[0].rect.x, static_cast<float>(engine::Screen::width() * 2 / 3));
    EXPECT_FLOAT_EQ(drawn[0].rect.width, 600.0f);
    EXPECT_EQ(drawn[1].text, "Unload Unused Assets");
    EXPECT_EQ(drawn[3].text, "List Loaded Textures");
    EXPECT_LT(drawn[1].rect.y, drawn[2].rect.y);

    m_Log.Clear();
    // The point lies 5 units inside the button's corner. A frame has to run before the log is
    // checked, and the log was cleared first so that the count belongs to this click.
    engine::GUI::Click({drawn[3].rect.x + 5, drawn[3].rect.y + 5});
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Log.CountContaining(LogType::Log, ". Shiny\n"), 1);

    m_Log.Clear();
    engine::GUI::Click({drawn[7].rect.x + 5, drawn[7].rect.y + 5});
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Log.CountContaining(LogType::Log, ". Hidden Thing\n"), 1);
    EXPECT_EQ(m_Log.CountContaining(LogType::Log, ". Leaks\n"), 1);

    // Nothing is drawn for an inactive owner.
    holder->SetActive(false);
    m_Host.RunFrames(1);
    EXPECT_TRUE(engine::GUI::drawList().empty());
}

}  // namespace dirudu::debugging_test
