#include <gtest/gtest.h>

#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;

// The frame the look check sees: the scanner's frame following the laser beside the tutorial's
// first card and the status bar (the frame is drawn lines, not a panel).
const std::vector<testing::LookFrame> kLooks = {{280, "TutorialRoot/TutorialView_Public/Canvas"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {};

// The phone menu's AR scan starts the home's scanner: its frame follows the laser's cursor until
// the trigger, let go outside a resize, ends the scan (data/demo/ar-scan.jsonl). The script waits
// for the scanner's stop before the glasses go to sleep, so the stop is the trigger's and not the
// scene's end.
TEST(ARScanDemoRunTest, ThePhoneMenusARScanStartsTheScannerThatTheTriggerEnds) {
    engine::testing::TempFolder folder;
    const SimulatorRun run = RunSimulator(
        {"--headless", "--script", "data/demo/ar-scan.jsonl", "--look-check", testing::LookCheckArgument(kLooks)}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    const char* const milestones[] = {
        "OnClick ar Scan .........................................",
        "StopARScan .........................",
        "[SimulatorScript] waited ",
        " for: StopARScan",
    };
    EXPECT_EQ(FirstMissingInOrder(run.log, milestones), "") << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
    EXPECT_EQ(run.log.find("No scan manager in the scene"), std::string::npos);
    EXPECT_EQ(run.log.find("[SimulatorScript] gave up waiting"), std::string::npos);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{});
    // The look check saw the scanner over the home, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});
}

}  // namespace
}  // namespace dirudu
