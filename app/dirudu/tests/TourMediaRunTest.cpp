#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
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

using Colour = bool (*)(const std::uint8_t*);

bool Lit(const std::uint8_t* pixel) { return pixel[0] > 60 || pixel[1] > 60 || pixel[2] > 60; }
// The film's sea.
bool Teal(const std::uint8_t* pixel) { return pixel[2] > 90 && pixel[1] > 60 && pixel[2] > pixel[0] + 40; }
// The media windows' near-black slate panels.
bool Panel(const std::uint8_t* pixel) {
    return pixel[0] >= 14 && pixel[0] <= 32 && pixel[1] >= 16 && pixel[1] <= 34 && pixel[2] >= 22 && pixel[2] <= 42 &&
           pixel[2] >= pixel[0] + 5;
}
// The online videos' red category and search buttons.
bool Red(const std::uint8_t* pixel) { return pixel[0] > 170 && pixel[1] < 130 && pixel[2] < 130 && pixel[0] > pixel[1] + 80; }
// The tutorial card's slate blue.
bool Card(const std::uint8_t* pixel) {
    return pixel[0] >= 25 && pixel[0] <= 45 && pixel[1] >= 35 && pixel[1] <= 55 && pixel[2] >= 50 && pixel[2] <= 80 &&
           pixel[2] > pixel[0] + 15;
}

// A part of the left eye, in hundredths of its width and height.
struct Area {
    int left, right, top, bottom;
};
constexpr Area kMiddle{25, 75, 25, 60}, kTop{0, 100, 0, 33}, kCard{40, 65, 43, 57};

// The share of the area's sampled pixels that are of the colour.
double Share(const imaging::Image& image, const Area& area, Colour colour) {
    const int eye = image.width / 2, h = image.height;
    int hits = 0, all = 0;
    for (int y = h * area.top / 100; y < h * area.bottom / 100; y += 2)
        for (int x = eye * area.left / 100; x < eye * area.right / 100; x += 2) {
            ++all;
            hits += colour(image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4) ? 1 : 0;
        }
    return all ? static_cast<double>(hits) / all : 0.0;
}

// At a frame of the script, the share of a colour in an area lies within bounds.
struct Look {
    int frame;
    const char* what;
    Area area;
    Colour colour;
    double least, most;
};

// A run: its script, what it must log in order, what its captures show, the frames the look check
// sees, and what it finds there that stays (and why).
struct Step {
    const char* script;
    std::vector<const char*> milestones;
    std::vector<Look> looks;
    std::vector<testing::LookFrame> checked;
    std::vector<testing::KnownLook> knownLooks;
};

// The home, its menu shown, just before the laser's click.
constexpr int kHome = 285;

// From the home after the tutorial, each run reaches a media window from the home alone: the
// laser's click on the TV entry opens the TV's main view, whose online-videos tab the laser takes;
// the "Movie night" frame's film opens the TV playing it; the riding entry opens the riding window,
// where the laser turns the globe, takes a route and starts it up to the ride's countdown; the
// tutorial entry opens the tutorial again. Each step is logged in order, and each window stands in
// view where the home showed none of it.
const std::vector<Step> kSteps = {
    {"data/demo/tour-media.jsonl",
     {"[TutorialModule] CloseTutorial", "[ControllerAim] aimed at TV: ", "OnIconClick:TV", "[WatchNowView] InitHandle...",
      "[YoutubeMainView] Start"},
     {{kHome, "the home", kMiddle, Panel, 0.0, 0.05},
      {615, "the TV's main view", kMiddle, Panel, 0.35, 1.0},
      {615, "the TV's main view", kMiddle, Red, 0.0, 0.005},
      {755, "the online videos", kMiddle, Panel, 0.35, 1.0},
      {755, "the online videos' buttons", kMiddle, Red, 0.01, 1.0}},
     {{615, "WindowRoot/LiveProgramMainView/Canvas"}, {755, "WindowRoot/YoutubeMainView/Canvas"}},
     {}},
    {"data/demo/tour-media-film.jsonl",
     {"[TutorialModule] CloseTutorial", "[ControllerAim] aimed at Movie night: ",
      "[FrameRecommendMediator] HandleJumpMessage: jumpType = MRWidget, jumpUnionLink = miniApp_TV", "OnIconClick:TV",
      "[VodWindowView] OnFirstFrameReady: Star Harbour"},
     {{kHome, "the home", kMiddle, Teal, 0.0, 0.15}, {690, "the playing film", kMiddle, Teal, 0.45, 1.0}},
     {{690, "WindowRoot/VodWindowRoot/Canvas"}},
     {{690, "IconPageView/HomeStatusBarAnchor/IconEditorModeToggles | WindowRoot/VodWindowRoot/Canvas",
       "the edit-mode toggles stay beside the hidden status bar, nearer than the TV window at 5 m, being placed"}}},
    {"data/demo/tour-media-ride.jsonl",
     {"[TutorialModule] CloseTutorial", "[ControllerAim] aimed at Cycling: ", "OnIconClick:Cycling",
      "[bicycle] catalogue routes = 3", "[bicycle] DataInitComplete", "[bicycle] ride state Ready"},
     {{kHome, "the home", kMiddle, Panel, 0.0, 0.05}, {680, "the ride's countdown", kMiddle, Panel, 0.45, 1.0}},
     {{680, "Widget_Cycling/BicycleParent/ReadyRide"}},
     {}},
    {"data/demo/tour-media-tutorial.jsonl",
     {"[TutorialModule] CloseTutorial", "[ControllerAim] aimed at Tutorial: ", "OnIconClick:Tutorial",
      "[TutorialModule] OpenTutorial"},
     {{kHome, "the home's menu", kTop, Lit, 0.3, 1.0},
      {370, "the tutorial, the menu put away", kTop, Lit, 0.0, 0.05},
      {370, "the tutorial's card", kCard, Card, 0.7, 1.0}},
     {{370, "TutorialRoot/TutorialView_Public/Canvas"}},
     {}},
};

// One run a case, so that ctest runs them side by side.
class TourMediaRunTest : public ::testing::TestWithParam<Step> {};

TEST_P(TourMediaRunTest, TheHomesEntriesOpenTheMediaWindows) {
    const Step& step = GetParam();
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           step.script, "--capture", captures.string(), "--capture-every", "10", "--look-check",
                                           testing::LookCheckArgument(step.checked)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(run.log.find("[SimulatorScript] gave up waiting"), std::string::npos);
    EXPECT_EQ(run.log.find("[WindowOpenTools]"), std::string::npos) << "the home alone opens the windows";
    EXPECT_EQ(FirstMissingInOrder(run.log, step.milestones), "") << "missing, or out of order";
    for (const Look& look : step.looks) {
        SCOPED_TRACE(std::string(look.what) + " at frame " + std::to_string(look.frame));
        const std::optional<imaging::Image> image =
            testing::ReadCapture(testing::CaptureAt(captures, run.log, look.frame, 10));
        ASSERT_TRUE(image);
        const double share = Share(*image, look.area, look.colour);
        EXPECT_GE(share, look.least);
        EXPECT_LE(share, look.most);
    }
    // The look check saw the window, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, step.checked, step.knownLooks), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Runs, TourMediaRunTest, ::testing::ValuesIn(kSteps), [](const ::testing::TestParamInfo<Step>& info) {
    std::string name = fs::path(info.param.script).stem().string();
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

}  // namespace
}  // namespace dirudu
