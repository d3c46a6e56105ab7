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

// What the run must log, in this order: the channels arrive, the TV entry opens the main view
// whose live-TV tab loads its cards' streams, the laser rests on the first card and its click opens
// the channel's window, whose picker opens a second one; both play, the smart layout lays them
// out and the home button asks whether to leave.
const char* const kMilestones[] = {
    "[OnResult_LiveProgramJson] channels = 3",
    "OnIconClick:LiveWindowWidgetContent",
    "[LivePreview] OnReadyToPlay: Bloody Disgusting",
    "[LivingWindow] OnFirstFrameReady: Bloody Disgusting",
    "[LivingWindow] OnFirstFrameReady: CONtv",
    "[CollectView] SetSmartLayout: windows = 2",
    "[DialogContainer] Show dialog 2: ",
};

// What the phone's analytics must hear, in this order.
const char* const kAnalytics[] = {
    "\"vezaruvuzer_tv_open\"",
    "\"vezaruvuzer_tv_program_open_channel\"",
    "\"vezaruvuzer_tv_program_add_channel\"",
    "\"vezaruvuzer_tv_program_open_channel\"",
    "\"vezaruvuzer_tv_program_smartlayout\"",
};

// The share of the pixels, sampled, of the middle rows between the columns that are not dark.
double Lit(const imaging::Image& image, int fromX, int toX) {
    int lit = 0, all = 0;
    for (int y = image.height / 4; y < image.height * 3 / 4; y += 4)
        for (int x = fromX; x < toX; x += 4) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            ++all;
            lit += pixel[0] > 60 || pixel[1] > 60 || pixel[2] > 60 ? 1 : 0;
        }
    return all ? static_cast<double>(lit) / all : 0.0;
}

TEST(LiveTvDemoRunTest, TheTvEntryOpensPlayingChannelWindowsThatLayThemselvesOut) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           "data/demo/live-tv.jsonl", "--capture", captures.string(), "--capture-every", "100"},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    const std::string events = testing::AnalyticsOf(folder.path);
    ASSERT_EQ(FirstMissingInOrder(events, kAnalytics), "") << "analytics missing, or out of order";
    // Once laid out, the two playing windows fill the middle of both eyes with their channels' colours.
    const fs::path laidOut = captures / "glasses_001701.png";
    std::ifstream in(laidOut, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes);
    ASSERT_TRUE(image) << laidOut;
    const int eye = image->width / 2;
    EXPECT_GT(Lit(*image, eye / 4, eye * 3 / 4), 0.4) << "left half";
    EXPECT_GT(Lit(*image, eye + eye / 4, eye + eye * 3 / 4), 0.4) << "right half";
}

}  // namespace
}  // namespace dirudu
