#include <gtest/gtest.h>

#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// What the run must log, in this order: the control line opens the player's window, the laser's click
// on the first thumbnail opens its video from the phone's shared storage on a flat screen, and it plays
// to its end.
const char* const kMilestones[] = {
    "[LoadingScene] Load Main Scene Complete...",
    "[ScreenController]: switch to PlayState MovieNormal",
    "video player: play video /storage/emulated/0/ZVResource/VideoResources/Videos/Harbour.mp4 with type MovieNormal",
    "video player: ***OnVideoReady***",
    "video player: ***OnFirstFrameReady***",
    "video player: ***OnVideoCompleted***",
};

// The frames the look check sees: the player's catalogue of thumbnails, and the video playing.
const std::vector<testing::LookFrame> kLooks = {{440, "Offset/VideoPlayerView/Canvas"}, {700, "Offset/VideoPlayerView/Canvas"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {
    {440, "HomeCenter/Widget_VideoPlayerWidgetContent/Space | Offset/VideoPlayerView/Canvas",
     "the catalogue's rectangle reaches a few rows up under the window's own bar, where it draws nothing: the thumbnails "
     "start below the bar"},
};

TEST(VideoPlayerDemoRunTest, TheWearerPlaysAVideoOfThePhonesCatalogue) {
    engine::testing::TempFolder folder;
    const std::filesystem::path world = SmallEyedWorld(folder.path);
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/videoplayer.jsonl", "--look-check",
                      testing::LookCheckArgument(kLooks)},
                     folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    // The catalogue, its thumbnails and the video all come from the storage.
    EXPECT_EQ(run.log.find("missing video config file"), std::string::npos);
    EXPECT_EQ(run.log.find("Invalid URI"), std::string::npos);
    EXPECT_EQ(run.log.find("Unable to decode stream"), std::string::npos);
    EXPECT_EQ(run.log.find("VideoPlayer] error"), std::string::npos);
    // The look check saw the player's window, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});
}

}  // namespace
}  // namespace dirudu
