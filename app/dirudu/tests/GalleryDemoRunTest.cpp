#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// What the run must log, in this order: the first start's tutorial closes by its close button and
// the pushed message's dialog by its cancel button, then the control line opens the gallery, whose
// first album is in front; the laser's click flies a photo out with its full picture and a second click sends it
// back; a swipe on the touch pad brings the next album, and the wall button gathers the photos.
const char* const kMilestones[] = {
    "[LoadingScene] Load Main Scene Complete...",
    "[TutorialModule] CloseTutorial",
    "[PhotoCategoryListView] album in front: Camera",
    "[PhotoDisplayMediator]: photo clicked ",
    "[PhotoEntityDisplayState] Display",
    "Gallery: load real texture ",
    "Gallery: loaded texture ",
    "[PhotoDisplayMediator]: photo clicked ",
    "[PhotoEntityFallbackState] Fallback",
    "[PhotoCategoryListView] album in front: Screenshots",
    "[PhotoWallMediator] OnLayerChanged: to the wall",
};

// The frames the look check sees: the first album in front, and its photo flown out.
constexpr int kAlbumFrame = 480, kPhotoFrame = 540;

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {
    {0, "HomeCenter/Widget_Gallery/Space | Offset/GalleryView/Canvas", "the gallery's albums stand in its own window"},
};

TEST(GalleryDemoRunTest, TheWearerShowsAPhotoTurnsToTheNextAlbumAndGathersTheWall) {
    engine::testing::TempFolder folder;
    const std::filesystem::path world = SmallEyedWorld(folder.path);
    const std::filesystem::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/gallery.jsonl",
                                           "--capture", captures.string(), "--capture-every", "20", "--look-check",
                                           std::to_string(kAlbumFrame) + "," + std::to_string(kPhotoFrame)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("Gallery: no thumbnail"), std::string::npos) << "every thumbnail reached its atlas";
    EXPECT_EQ(run.log.find("Mutilple node added"), std::string::npos);

    // The look check saw the gallery, and nothing amiss it does not know.
    for (const int frame : {kAlbumFrame, kPhotoFrame}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const testing::LookAt look = testing::LookCheckAt(run.log, frame);
        ASSERT_TRUE(look.checked);
        EXPECT_EQ(testing::UnknownLookFindings(look, frame, kKnownLooks), std::vector<std::string>{}) << look.panels;
    }
    // The README's small picture of the photos application is this run's photo.
    EXPECT_EQ(testing::KeepReadmePicture(testing::CaptureAt(captures, run.log, kPhotoFrame, 20), "app-photos", true, true,
                                         folder.path / "picture.log"),
              0)
        << testing::ReadText(folder.path / "picture.log");
}

}  // namespace
}  // namespace dirudu
