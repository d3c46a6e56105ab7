#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::CaptureAt;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// What the run must log, in this order: the first start's tutorial, its next button through the
// first seven lessons, the window lesson finished by the pad (its drop moves on after 1 s), the
// group lesson's page with the marked icon, whose click opens the simulated application; putting
// that window down ends the lesson and the next one starts; the tutorial's close and the quit.
const char* const kMilestones[] = {
    "[TutorialModule] OpenTutorial",
    "[TutorialModule] SkipTutorial",
    "[TutorialTriggerManager] StepDown : Node-1 Step-0",
    "[TutorialModule] SkipTutorial",
    "[TutorialTriggerManager] StepDown : Node-2 Step-0",
    "[TutorialModule] SkipTutorial",
    "[TutorialTriggerManager] StepDown : Node-3 Step-0",
    "[TutorialModule] SkipTutorial",
    "[TutorialTriggerManager] StepDown : Node-4 Step-0",
    "[TutorialModule] SkipTutorial",
    "[TutorialTriggerManager] StepDown : Node-5 Step-0",
    "[TutorialModule] SkipTutorial",
    "[TutorialTriggerManager] StepDown : Node-6 Step-0",
    "[TutorialModule] SkipTutorial",
    "[TutorialTriggerManager] StepDown : Node-7 Step-0",
    "[dirudu.CreatePrefabNode] id:adjust_window OnEnter",
    "[TutorialTriggerManager] StepDown : Node-8 Step-0",
    "[dirudu.CreatePrefabNode] id:group_page OnEnter",
    "[dirudu.FocusCompnentNode] id:set_down_app OnEnter",
    "[dirudu.FocusCompnentNode] id:set_down_app OnTrigger:PageScrollView_Icon",
    "OnIconClick:Youtube",
    "[AppIcon] Click To Open APP: appType=SimulateNative, packageName=simulate.widget_1",
    "[Save Analysis Data] simulate.widget_1",
    "[GroupPage_1_Mediator] AddTutorialButton: deselected",
    "[dirudu.FocusCompnentNode] id:set_down_app OnTrigger:Trigger_SetDownApp",
    "[dirudu.FocusCompnentNode] id:set_down_app Complete",
    "[dirudu.CreatePrefabNode] id:bubble_page OnEnter",
    "[TutorialModule] CloseTutorial",
    "[Main] Close Application",
};

// The window lesson's events come only from the pad's work: the pick-up, the far frame met at its
// size or larger, the last frame at its size or smaller, and the drop, which the lesson allows only
// after the last frame (its 60 s timer would move on without them). Then the simulated
// application's window opens, is carried and put down, and the tutorial is closed.
const char* const kAnalytics[] = {
    "\"vezaruvuzer_tutorial_open\"",
    "\"vezaruvuzer_tutorial_skip\"",
    "\"vezaruvuzer_tutorial_pickup_window\"",
    "\"vezaruvuzer_tutorial_window_adjust1\"",
    "\"vezaruvuzer_tutorial_window_adjust2\"",
    "\"vezaruvuzer_tutorial_drop_window\"",
    "\"vezaruvuzer_app_open\",\"params\":{\"apptype\":\"SimulateNative\",\"packagename\":\"simulate.widget_1\"",
    "\"vezaruvuzer_app_adjusting_close\"",
    "\"vezaruvuzer_tutorial_close\"",
    "\"vezaruvuzer_application_quit\"",
};

constexpr int kCaptureEvery = 30;

// The script's frames, read from the script: the one after the laser turns to the marked icon
// (its click comes later), and the one after the wait that lets the opened window come.
struct ScriptFrames {
    int aimedAtTheIcon = -1;
    int windowOpen = -1;
};

ScriptFrames FramesOf(const fs::path& script) {
    ScriptFrames frames;
    std::ifstream in(script);
    for (std::string text; std::getline(in, text);) {
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object() || !line.contains("frame")) continue;
        const int frame = line["frame"].get<int>();
        if (frames.aimedAtTheIcon < 0 && line.value("euler", nlohmann::json()) == nlohmann::json({-4.1, -7.67, 0}))
            frames.aimedAtTheIcon = frame + 1;
        if (line.value("wait", std::string()) == "[AppIcon] Click To Open APP: ") frames.windowOpen = frame + 1;
    }
    return frames;
}

// The share of the left eye's pixels in the light grey of the simulated application's still
// picture ("Textures/simulate.widget_1" is mostly #EAEAEA under a red band).
double PictureGreyShare(const fs::path& capture) {
    std::ifstream in(capture, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes);
    if (!image) return -1;
    int grey = 0, all = 0;
    for (int y = 0; y < image->height; y += 2)
        for (int x = 0; x < image->width / 2; x += 2) {
            const std::uint8_t* pixel = image->pixels.data() + (static_cast<std::size_t>(y) * image->width + x) * 4;
            const int r = pixel[0], g = pixel[1], b = pixel[2];
            ++all;
            if (r >= 215 && r <= 245 && std::abs(r - g) < 8 && std::abs(g - b) < 8) ++grey;
        }
    return all ? static_cast<double>(grey) / all : 0;
}

// The frames the look check sees: the window lesson's held window, the group lesson's page with the
// marked icon, and the simulated application's window opened from it.
const std::vector<testing::LookFrame> kLooks = {{1000, "TutorialRoot/TutorialView_Public/Canvas"},
                                                {1226, "PageItem/HomeUIPanels/IconGroupEntity_common/Canvas"},
                                                {1279, "HomeCenter/Widget_Youtube/Space"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {
    {1226, "PageItem/HomeUIPanels/IconGroupEntity_common/Canvas | TutorialRoot/TutorialView_Public/Canvas",
     "the tutorial's step bar stands over the empty foot of the lesson page's middle group, at the same depth; the "
     "group's icons stand above it"},
};

TEST(GroupLessonDemoRunTest, TheWindowLessonEndsByThePadAndTheGroupLessonsIconOpensTheSimulatedWindowThatIsPutDown) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script", "data/demo/group-lesson.jsonl",
                      "--capture", captures.string(), "--capture-every", std::to_string(kCaptureEvery), "--look-check",
                      testing::LookCheckArgument(kLooks)},
                     folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "")
        << "missing, or out of order; the run's log ends:\n" << run.log.substr(run.log.size() > 12000 ? run.log.size() - 12000 : 0);
    EXPECT_EQ(run.log.find("[SimulatorScript] gave up waiting"), std::string::npos) << "every step came when the script waited for it";
    const std::string events = testing::AnalyticsOf(folder.path);
    EXPECT_EQ(FirstMissingInOrder(events, kAnalytics), "") << "analytics missing, or out of order:\n" << events;

    // The page shows the icons, not the picture; the opened window shows the still picture.
    const ScriptFrames frames = FramesOf(fs::path(DIRUDU_SOURCE_DIR) / "data/demo/group-lesson.jsonl");
    ASSERT_GT(frames.aimedAtTheIcon, 0);
    ASSERT_GT(frames.windowOpen, frames.aimedAtTheIcon);
    const fs::path before = CaptureAt(captures, run.log, frames.aimedAtTheIcon, kCaptureEvery);
    const fs::path after = CaptureAt(captures, run.log, frames.windowOpen, kCaptureEvery);
    ASSERT_TRUE(fs::is_regular_file(before)) << before;
    ASSERT_TRUE(fs::is_regular_file(after)) << after;
    EXPECT_LT(PictureGreyShare(before), 0.05) << before;
    EXPECT_GT(PictureGreyShare(after), 0.15) << after;

    // The look check saw the lessons' panels and the window, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});
}

}  // namespace
}  // namespace dirudu
