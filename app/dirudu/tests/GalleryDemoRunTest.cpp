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

// What the run must log, in this order: the control line opens the gallery, whose first album is
// in front; the laser's click flies a photo out with its full picture and a second click sends it
// back; a swipe on the touch pad brings the next album, and the wall button gathers the photos.
const char* const kMilestones[] = {
    "[LoadingScene] Load Main Scene Complete...",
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

TEST(GalleryDemoRunTest, TheWearerShowsAPhotoTurnsToTheNextAlbumAndGathersTheWall) {
    engine::testing::TempFolder folder;
    const std::filesystem::path world = SmallEyedWorld(folder.path);
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/gallery.jsonl"}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("Gallery: no thumbnail"), std::string::npos) << "every thumbnail reached its atlas";
    EXPECT_EQ(run.log.find("Mutilple node added"), std::string::npos);
}

}  // namespace
}  // namespace dirudu
