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
// whose live-TV tab loads its cards' streams, a pushed message comes and is cancelled, the laser
// rests on the first card and its click opens the channel's window, whose picker opens a second
// one; both play, the smart layout lays them out and the home button asks whether to leave.
// The message and the cards' streams come in either order.
const char* const kMilestones[] = {
    "[OnResult_LiveProgramJson] channels = 3",
    "OnIconClick:TV",
    "[DialogContainer] Show dialog 1: ",
    "[LivingWindow] OnFirstFrameReady: Bloody Disgusting",
    "[LivingWindow] OnFirstFrameReady: CONtv",
    "[CollectView] SetSmartLayout: windows = 2",
    "[DialogContainer] Show dialog 2: ",
};
const char* const kCardMilestones[] = {
    "OnIconClick:TV",
    "[LivePreview] OnReadyToPlay: Bloody Disgusting",
    "[LivingWindow] OnFirstFrameReady: Bloody Disgusting",
};

// What the phone's analytics must hear, in this order: the pushed message's and the exit
// question's buttons are only hit when the dialogs stand in view.
const char* const kAnalytics[] = {
    "\"vezaruvuzer_tv_open\"",
    "\"vezaruvuzer_message_cancel\"",
    "\"vezaruvuzer_tv_program_open_channel\"",
    "\"vezaruvuzer_tv_program_add_channel\"",
    "\"vezaruvuzer_tv_program_open_channel\"",
    "\"vezaruvuzer_tv_program_smartlayout\"",
    "\"vezaruvuzer_tv_exit\"",
};

using testing::LitShare;

// The frames the look check sees: the TV's main view with its live cards, the first channel's
// window playing, the two windows laid out, and the exit question.
const std::vector<testing::LookFrame> kLooks = {{620, "WindowRoot/LiveProgramMainView/Canvas"},
                                                {1000, "WindowRoot/LivingWindowRoot/Canvas"},
                                                {1801, "Slot1/LivingWindowRoot/Canvas"},
                                                {1990, "DialogContainerView/Content/MediaPlayDialog_Common"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {
    {620, "solid picture: LivePanel/PlayCanvas/PluginVideo",
     "the live cards' video surfaces hold one colour until their streams' pictures reach them; the cards show their covers"},
};

TEST(LiveTvDemoRunTest, TheTvEntryOpensPlayingChannelWindowsThatLayThemselvesOut) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           "data/demo/live-tv.jsonl", "--capture", captures.string(), "--capture-every", "10",
                                           "--look-check", testing::LookCheckArgument(kLooks)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    ASSERT_EQ(FirstMissingInOrder(run.log, kCardMilestones), "") << "missing, or out of order";
    const std::string events = testing::AnalyticsOf(folder.path);
    ASSERT_EQ(FirstMissingInOrder(events, kAnalytics), "") << "analytics missing, or out of order";
    // Once laid out, the two playing windows fill the middle of both eyes with their channels' colours.
    const std::optional<imaging::Image> image = testing::ReadCapture(testing::CaptureAt(captures, run.log, 1801, 10));
    ASSERT_TRUE(image);
    const int eye = image->width / 2, h = image->height;
    EXPECT_GT(LitShare(*image, eye / 4, eye * 3 / 4, h / 4, h * 3 / 4), 0.4) << "left half";
    EXPECT_GT(LitShare(*image, eye + eye / 4, eye + eye * 3 / 4, h / 4, h * 3 / 4), 0.4) << "right half";
    // The exit question stands below the line of sight, in both eyes, where the bars were dark before.
    const std::optional<imaging::Image> before = testing::ReadCapture(testing::CaptureAt(captures, run.log, 1901, 10));
    const std::optional<imaging::Image> asked = testing::ReadCapture(testing::CaptureAt(captures, run.log, 2001, 10));
    ASSERT_TRUE(before && asked);
    const int top = h * 65 / 100, bottom = h * 90 / 100;
    EXPECT_LT(LitShare(*before, eye * 35 / 100, eye * 65 / 100, top, bottom), 0.3);
    EXPECT_GT(LitShare(*asked, eye * 35 / 100, eye * 65 / 100, top, bottom), 0.6) << "left eye";
    EXPECT_GT(LitShare(*asked, eye + eye * 35 / 100, eye + eye * 65 / 100, top, bottom), 0.6) << "right eye";
    // The look check saw the TV's views, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});
}

}  // namespace
}  // namespace dirudu
