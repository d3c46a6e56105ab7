#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// Sampled pixels of the left eye in the photo window's album cells' brown.
int AlbumCellPixels(const imaging::Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width / 2; x += 2) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            count += pixel[0] >= 130 && pixel[0] <= 185 && pixel[1] >= 60 && pixel[1] <= 100 && pixel[2] >= 25 &&
                             pixel[2] <= 60
                         ? 1
                         : 0;
        }
    return count;
}

// From the home after the tutorial, the laser's click on the wall's photo frame opens the photo
// window through the wall's photo entry, and the window's albums come into view.
TEST(TourRunTest, ThePhotoFrameOpensThePhotoWindowWithItsAlbums) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           "data/demo/tour.jsonl", "--capture", captures.string(), "--capture-every", "10"},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    const char* const milestones[] = {
        "[TutorialModule] CloseTutorial",
        "[ControllerAim] aimed at Photos: ",
        "[PhotoWidgetContent] OnOpen",
        "[LoadAlbumListCommand] Execute",
        "[PhotoInfoProxy] QueryAlbumList: number of albums 3",
    };
    ASSERT_EQ(FirstMissingInOrder(run.log, milestones), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("can not find app info"), std::string::npos);
    // Before the click the home shows no album cell; at the end the window's albums are in view.
    const std::optional<imaging::Image> before = testing::ReadCapture(captures / "glasses_000281.png");
    ASSERT_TRUE(before);
    EXPECT_LT(AlbumCellPixels(*before), 50);
    std::optional<imaging::Image> after;
    for (const auto& entry : fs::directory_iterator(captures))
        if (entry.path().filename().string() > "glasses_000400.png" && entry.path().filename().string() < "glasses_000460.png")
            after = testing::ReadCapture(entry.path());
    ASSERT_TRUE(after) << "no capture of the open window";
    EXPECT_GT(AlbumCellPixels(*after), 500);
}

}  // namespace
}  // namespace dirudu
