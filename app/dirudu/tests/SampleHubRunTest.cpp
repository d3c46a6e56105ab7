#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::RunSimulator;
using testing::SimulatorRun;

std::string Tail(const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

int Count(const std::string& log, const std::string& text) {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

std::string Script(const std::filesystem::path& folder, const char* name, const std::string& lines) {
    const std::filesystem::path file = folder / name;
    std::ofstream(file) << lines;
    return file.string();
}

// `dirudu --scene HelloMR` is the hub on its first sample: a finger held on the touch pad's right
// edge steps a sample a second, past the ones not built, to the camera sample.
TEST(SampleHubRunTest, AFingerOnTheTouchPadsRightEdgeStepsToTheCameraSample) {
    engine::testing::TempFolder folder;
    const std::string script = Script(folder.path, "hub.jsonl",
                                      R"({"frame":60,"glasses":"controller","touch":[0.9,0.0],"buttons":[]}
{"frame":290,"glasses":"controller","touch":null,"buttons":[]}
)");
    const SimulatorRun run = RunSimulator({"--scene", "HelloMR", "--headless", "--frames", "360", "--script", script}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.log);
    EXPECT_EQ(Count(run.log, "[ExamplesHub] LoadScene: RGBCamera\n"), 1) << Tail(run.log);
    EXPECT_EQ(Count(run.log, "[ExamplesHub] LoadScene: RGBCamera-"), 0) << "four steps in the four seconds held";
}

// The sample's Home space button, straight ahead below the menus, ends the sample with the home
// space's return intent, and the program starts again in the home space.
TEST(SampleHubRunTest, TheHomeSpaceButtonEndsTheSampleAndTheHomeSpaceStarts) {
    engine::testing::TempFolder folder;
    const std::string script = Script(folder.path, "home.jsonl",
                                      R"({"frame":60,"glasses":"controller","euler":[9,0,0],"touch":[0.1,0.1],"buttons":[]}
{"frame":70,"glasses":"controller","euler":[9,0,0],"touch":[0.1,0.1],"buttons":["trigger"]}
{"frame":76,"glasses":"controller","euler":[9,0,0],"touch":null,"buttons":[]}
)");
    const SimulatorRun run = RunSimulator({"--scene", "HelloMR", "--headless", "--frames", "150", "--script", script}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.log);
    const std::size_t quit = run.log.find("QuitApplication backToZEVarad");
    ASSERT_NE(quit, std::string::npos) << Tail(run.log);
    EXPECT_NE(run.log.find("START u0 {act=ai.zelvo.dirudu.start.MRAPP} (has extras)", quit), std::string::npos);
    const std::size_t back = run.log.find("dirudu: back to the home space", quit);
    ASSERT_NE(back, std::string::npos) << Tail(run.log);
    // The second start is the home space's: its main scene comes.
    EXPECT_EQ(Count(run.log, "frames, frame CPU time"), 2);
    EXPECT_NE(run.log.find(", start ", back), std::string::npos) << Tail(run.log);
    EXPECT_EQ(Count(run.log, "QuitApplication backToZEVarad"), 1) << "the home space does not send it again";
}

}  // namespace
}  // namespace dirudu
