#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

// Where the log says the placed or loaded cube stands, or nothing.
std::string CubeStands(const std::string& log) {
    const std::string mark = "[LocalMapExample] Cube stands at (";
    const std::size_t at = log.find(mark);
    if (at == std::string::npos) return {};
    const std::size_t end = log.find(')', at);
    return log.substr(at + mark.size(), end - at - mark.size());
}

void ExpectInOrder(const std::string& log, std::initializer_list<const char*> lines) {
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n"
                                            << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        at = found + 1;
    }
}

// The local-map sample: the laser loads the store, opens the item panel and picks the cube up, the
// trigger drops it and the save button saves the map; a second run on the same persistent folder
// loads the map and puts the cube back where it was dropped.
TEST(AnchorRestartRunTest, ACubeAnchoredInOneRunStandsAtItsPlaceInTheNext) {
    engine::testing::TempFolder folder;
    const std::string world = testing::SmallEyedWorld(folder.path).string();
    const testing::SimulatorRun save = testing::RunSimulator(
        {"--headless", "--data", world, "--scene", "LocalMapExample", "--script", "data/demo/anchors-save.jsonl",
         "--frames", "480"},
        folder.path, "save.log");
    ASSERT_EQ(save.exitCode, 0) << save.log.substr(save.log.size() > 4000 ? save.log.size() - 4000 : 0);
    // The first run has no saved map yet: the store's load of it fails, as on the glasses.
    std::vector<std::string> expected = testing::kSessionStates;
    expected.push_back("[NativeMapping] LoadMap: Failure");
    EXPECT_EQ(testing::UnexpectedErrorLines(save.log, expected), std::vector<std::string>{}) << "the demonstration is about no error";
    ExpectInOrder(save.log, {"Load map result: true", "Get a anchor from ZVWorldAnchorStore  key: root", "Add anchor True",
                             "Save map result:True"});
    const std::string placed = CubeStands(save.log);
    ASSERT_FALSE(placed.empty()) << "the dropped cube never stood anywhere";

    const fs::path maps = folder.path / "data-home" / "dirudu" / "ZelvoMaps";
    std::ifstream table(maps / "anchor2object.json");
    const std::string text((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind(R"({"root":0,"Cube":)", 0), 0u) << text;
    EXPECT_TRUE(fs::is_regular_file(maps / "zelvo_map.dat"));

    const testing::SimulatorRun load = testing::RunSimulator(
        {"--headless", "--data", world, "--scene", "LocalMapExample", "--script", "data/demo/anchors-load.jsonl",
         "--frames", "260"},
        folder.path, "load.log");
    ASSERT_EQ(load.exitCode, 0) << load.log.substr(load.log.size() > 4000 ? load.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(load.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ExpectInOrder(load.log, {"Load map result: true", "Get a anchor from ZVWorldAnchorStore  key: root",
                             "Get a anchor from ZVWorldAnchorStore  key: Cube"});
    EXPECT_EQ(CubeStands(load.log), placed);
    EXPECT_EQ(load.log.find("Add anchor"), std::string::npos) << "the load run placed nothing itself";
}

// The mapping sample: the laser starts a run while the head looks around the room and saves its
// map, and the anchors mode's store loads that map.
TEST(AnchorRestartRunTest, AMappingRunSavesTheMapThatTheAnchorsModeLoads) {
    engine::testing::TempFolder folder;
    const testing::SimulatorRun run = testing::RunSimulator(
        {"--headless", "--data", testing::SmallEyedWorld(folder.path).string(), "--scene", "OffLineMappingExample",
         "--script", "data/demo/mapping.jsonl", "--frames", "800"},
        folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ExpectInOrder(run.log, {"[PointCloudTool] Destroy creator.", "[ImageTrackingAnchorTool] Get world anchor map success."});
    EXPECT_EQ(run.log.find("[NativeMapping] LoadMap: Failure"), std::string::npos);
    const fs::path map = folder.path / "data-home" / "dirudu" / "ZelvoMaps" / "zelvo_map.dat";
    ASSERT_TRUE(fs::is_regular_file(map));
    EXPECT_GT(fs::file_size(map), 1000u) << "the run's points are in the map";
}

}  // namespace
}  // namespace dirudu
