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

// What the run must log, in this order: the wall's "Movie night" frame shows a film, whose link opens
// the TV entry with it, and the film's window plays it;
// the pushed message comes and is cancelled; a press on the first of the films related to it
// plays that one in the same window, which starts with its advert. The window's back button
// leaves for the main view, whose watch-now tab asks for its posters; the laser takes the TV-show
// tab and the search field, the typed query's film is listed, the laser resting on the featured
// strip fills the film detail card, and the laser on the watch-now tab asks for the posters again.
const char* const kMilestones[] = {
    "[FrameRecommendMediator] HandleJumpMessage: jumpType = MRWidget, jumpUnionLink = miniApp_TV",
    "OnIconClick:TV",
    "[VodWindowView] OnFirstFrameReady: Star Harbour",
    "[VodWindowView] OnFirstFrameReady: Comet & Co.",
    "AdvertHandle, url = ",
    "[WatchNowView] InitHandle...",
    "[QueryInputHanle] comet",
    "QueryResultItem, url = ",
    "PublicityDetailView, url = ",
    "[WatchNowView] InitHandle...",
};

const char* const kAnalytics[] = {
    "\"vezaruvuzer_tv_movies_name\"",
    "\"vezaruvuzer_message_cancel\"",
};

using testing::LitShare;

// The frames the look check sees: the film playing in the TV window, and the detail card over
// the search panel.
constexpr int kPlayingFrame = 701, kCardFrame = 1311;

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {};

TEST(VodDemoRunTest, TheTvEntryWithAFilmOpensItsWindowWhichPlaysIt) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           "data/demo/vod.jsonl", "--capture", captures.string(), "--capture-every", "10",
                                           "--look-check", std::to_string(kPlayingFrame) + "," + std::to_string(kCardFrame)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    // The related films' request writes its address to the error log.
    std::vector<std::string> expected = testing::kSessionStates;
    expected.push_back("/api/dirudu/v1/isc/media/demand/related/film?");
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, expected), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    // The related films come over the network while the film's first picture is decoded: either may
    // be first, but both come before the related film plays.
    const char* const related[] = {kMilestones[1], "[VodWindowView] OnRelatedView: Star Harbour",
                                   "[VodWindowView] OnFirstFrameReady: Comet & Co."};
    ASSERT_EQ(FirstMissingInOrder(run.log, related), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("[SimulatorScript] gave up waiting"), std::string::npos);
    ASSERT_EQ(FirstMissingInOrder(testing::AnalyticsOf(folder.path), kAnalytics), "") << "analytics missing, or out of order";
    // The playing film fills the middle of both eyes.
    const std::optional<imaging::Image> image = testing::ReadCapture(testing::CaptureAt(captures, run.log, 701, 10));
    ASSERT_TRUE(image);
    const int eye = image->width / 2, h = image->height;
    EXPECT_GT(LitShare(*image, eye * 35 / 100, eye * 65 / 100, h * 30 / 100, h * 55 / 100), 0.6) << "left eye";
    EXPECT_GT(LitShare(*image, eye + eye * 35 / 100, eye + eye * 65 / 100, h * 30 / 100, h * 55 / 100), 0.6) << "right eye";

    // The search panel lists both watched films under "Continue to watch", then only the film the
    // typed query found: the first row keeps a poster, the second is empty.
    const std::optional<imaging::Image> history = testing::ReadCapture(testing::CaptureAt(captures, run.log, 991, 10));
    const std::optional<imaging::Image> found = testing::ReadCapture(testing::CaptureAt(captures, run.log, 1091, 10));
    ASSERT_TRUE(history && found);
    const int left = eye * 63 / 100, right = eye * 67 / 100;
    EXPECT_GT(LitShare(*history, left, right, h * 39 / 100, h * 43 / 100), 0.6) << "first watched film";
    EXPECT_GT(LitShare(*history, left, right, h * 46 / 100, h * 50 / 100), 0.6) << "second watched film";
    EXPECT_GT(LitShare(*found, left, right, h * 39 / 100, h * 43 / 100), 0.6) << "the film found";
    EXPECT_LT(LitShare(*found, left, right, h * 46 / 100, h * 50 / 100), 0.1) << "nothing else found";
    // The laser resting on the featured strip opens the film detail card over the search panel,
    // its poster at the card's top right.
    const std::optional<imaging::Image> card = testing::ReadCapture(testing::CaptureAt(captures, run.log, 1311, 10));
    ASSERT_TRUE(card);
    EXPECT_GT(LitShare(*card, eye * 72 / 100, eye * 75 / 100, h * 36 / 100, h * 42 / 100), 0.6) << "the card's poster";
    // The watch-now tab, taken again by the laser, stands its posters on the helix before the panel
    // (nearer than the panel, so the front poster sits a little apart in the two eyes).
    const std::optional<imaging::Image> helix = testing::ReadCapture(testing::CaptureAt(captures, run.log, 1511, 10));
    ASSERT_TRUE(helix);
    EXPECT_GT(LitShare(*helix, eye * 49 / 100, eye * 54 / 100, h * 58 / 100, h * 71 / 100), 0.6) << "left eye";
    EXPECT_GT(LitShare(*helix, eye + eye * 46 / 100, eye + eye * 51 / 100, h * 58 / 100, h * 71 / 100), 0.6) << "right eye";
    EXPECT_LT(LitShare(*helix, eye * 72 / 100, eye * 75 / 100, h * 36 / 100, h * 42 / 100), 0.3) << "the card went with its tab";

    // The look check saw the TV's panels, and nothing amiss it does not know.
    for (const int frame : {kPlayingFrame, kCardFrame}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const testing::LookAt look = testing::LookCheckAt(run.log, frame);
        ASSERT_TRUE(look.checked);
        EXPECT_EQ(testing::UnknownLookFindings(look, frame, kKnownLooks), std::vector<std::string>{}) << look.panels;
    }
    EXPECT_NE(testing::LookCheckAt(run.log, kPlayingFrame).panels.find("VodWindowRoot"), std::string::npos);
    // The README's small picture of the TV is this run's playing film.
    EXPECT_EQ(testing::KeepReadmePicture(testing::CaptureAt(captures, run.log, kPlayingFrame, 10), "app-tv", true, true,
                                         folder.path / "picture.log"),
              0)
        << testing::ReadText(folder.path / "picture.log");
}

}  // namespace
}  // namespace dirudu
