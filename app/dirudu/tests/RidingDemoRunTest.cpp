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

// What the run must log, in this order: the riding entry opens, the services' catalogue arrives
// and is shown, the laser turns the globe to Asia and the list follows, the first route is readied,
// ridden and summed up, back on the home page the passport lists it first.
const char* const kMilestones[] = {
    "OnIconClick:Cycling",
    "[bicycle] catalogue routes = 3",
    "[bicycle] DataInitComplete",
    "[bicycle] the list shows the continent Asia",
    "[bicycle] ride state Ready",
    "[bicycle] ride state Cycling",
    "[bicycle] ride state RideComplete",
    "[bicycle] the ride summary shows",
    "[bicycle] ride state HomePage",
    "[bicycle] the passport lists 1 ridden routes, first route-alps",
};

// The riding analytics, in this order.
const char* const kEvents[] = {
    "\"vezaruvuzer_ARCycling_open\"",
    "\"vezaruvuzer_ARCycling_tour_click\",\"params\":{\"tour_id\":\"route-alps\"",
    "\"vezaruvuzer_ARCycling_tour_start\",\"params\":{\"tour_id\":\"route-alps\"",
    "\"vezaruvuzer_ARCycling_tour_end\",\"params\":{\"reason\":\"TOUR_END\"",
};

// The share of bright pixels, sampled, in the upper half of the left eye's middle columns.
double Bright(const imaging::Image& image) {
    const int eye = image.width / 2;
    int bright = 0, all = 0;
    for (int y = image.height / 5; y < image.height * 3 / 5; y += 3)
        for (int x = eye / 4; x < eye * 3 / 4; x += 3) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            ++all;
            bright += pixel[0] > 70 && pixel[1] > 70 && pixel[2] > 70 ? 1 : 0;
        }
    return all ? static_cast<double>(bright) / all : 0.0;
}

// The frame the look check sees: the riding window's home page with the catalogue's routes.
constexpr int kRoutesFrame = 551;

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {};

TEST(RidingDemoRunTest, TheRidingEntryOpensItsWindowWhichShowsTheCataloguesRoutesAfterLoadingAndARouteIsRiddenToItsEnd) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           "data/demo/riding.jsonl", "--capture", captures.string(), "--capture-every", "10",
                                           "--look-check", std::to_string(kRoutesFrame)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    // A route card clicked, the ride started after the countdown and ended with its video.
    EXPECT_EQ(FirstMissingInOrder(testing::AnalyticsOf(folder.path), kEvents), "") << "missing, or out of order";
    // The ridden route is kept, the most recent first.
    EXPECT_EQ(testing::ReadText(folder.path / "data-home" / "dirudu" / "TraceBicycleData.json").rfind("[{\"id\":\"route-alps\"", 0), 0u);
    // First the loading indicator on the empty page, then the route cards fill it.
    const std::optional<imaging::Image> loading = testing::ReadCapture(captures / "glasses_000321.png");
    const std::optional<imaging::Image> routes = testing::ReadCapture(captures / "glasses_000551.png");
    ASSERT_TRUE(loading && routes);
    EXPECT_GT(Bright(*routes), Bright(*loading) + 0.1);

    // The look check saw the riding window, and nothing amiss it does not know.
    const testing::LookAt look = testing::LookCheckAt(run.log, kRoutesFrame);
    ASSERT_TRUE(look.checked);
    EXPECT_EQ(testing::UnknownLookFindings(look, kRoutesFrame, kKnownLooks), std::vector<std::string>{}) << look.panels;
    EXPECT_NE(look.panels.find("BicycleParent/HomePage"), std::string::npos) << look.panels;
    // The README's small picture of the riding application is this run's routes.
    EXPECT_EQ(testing::KeepReadmePicture(testing::CaptureAt(captures, run.log, kRoutesFrame, 10), "app-riding", true, true,
                                         folder.path / "picture.log"),
              0)
        << testing::ReadText(folder.path / "picture.log");
}

}  // namespace
}  // namespace dirudu
