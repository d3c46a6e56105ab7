#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

constexpr int kCaptureEvery = 10;
// The script's lines that switch to hand input (the H key) and back (the control line), before
// the script's wait moves them on.
constexpr int kHandsLine = 230;
constexpr int kControllerLine = 340;

struct Drawn {
    int skeleton = 0;  // the skeleton's near-white bones and joints in the eye's lower right
    int laser = 0;     // the laser's light blue between them and the view's middle
};

// What the left eye of a capture shows of the right hand's skeleton, held before the head at the
// view's lower right, and of its laser.
std::optional<Drawn> DrawnInLeftEye(const fs::path& capture) {
    std::ifstream in(capture, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes);
    if (!image) return std::nullopt;
    Drawn drawn;
    const int eye = image->width / 2;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < eye; ++x) {
            const std::uint8_t* pixel = image->pixels.data() + (static_cast<std::size_t>(y) * image->width + x) * image->channels;
            const int r = pixel[0], g = pixel[1], b = pixel[2];
            if (x >= eye * 3 / 4 && y >= image->height * 3 / 4 && r > 190 && g > 190 && b > 190) ++drawn.skeleton;
            // Right of the tutorial's blue buttons.
            if (x >= eye * 65 / 100 && x < eye * 85 / 100 && y >= image->height * 6 / 10 && b > 170 && g > 100 && r < 150 &&
                b - r > 60)
                ++drawn.laser;
        }
    return drawn;
}

// The frame the look check sees: the head turned, the hand's laser on the tutorial's first card,
// which follows the head, beside the status bar.
const std::vector<testing::LookFrame> kLooks = {{330, "IconPageView/HomeStatusBarAnchor/HomeStatusBar/HomeStatusBar_common"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {};

// The H key switches the home to hand input: hand tracking starts, and the recorded pointing hand
// held before the head draws its skeleton and its laser, which follow it as the head turns; the
// control line "input-source" switches back to the controller (data/demo/hands.jsonl).
TEST(HandsDemoRunTest, TheKeySwitchesTheHomeToHandsWhoseSkeletonAndLaserFollowTheHeldHandAndTheControlLineBack) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--script", "data/demo/hands.jsonl", "--capture", captures.string(),
                                           "--capture-every", std::to_string(kCaptureEvery), "--look-check", testing::LookCheckArgument(kLooks)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    const char* const milestones[] = {
        "[ZVInput] Set Input Source: Hands",
        "[HandsManager] Hand Tracking Start: Success",
        "[ZVInput] Input Source Set. Current Input Source = Hands",
        "[InputSourceTools] Input source: Hands",
        "[ZVInput] Set Input Source: Controller",
        "[HandsManager] Hand Tracking Stop: Success",
        "[InputSourceTools] Input source: Controller",
    };
    ASSERT_EQ(FirstMissingInOrder(run.log, milestones), "") << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
    EXPECT_EQ(run.log.find("[SimulatorScript] gave up waiting"), std::string::npos);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{});

    // The engine frames of the switches: the script's lines, moved on by the wait before them when
    // the tutorial came late.
    const std::string waited = "[SimulatorScript] waited ";
    const std::size_t wait = run.log.find(waited);
    const int held = wait == std::string::npos ? 0 : std::atoi(run.log.c_str() + wait + waited.size());
    const int handsFrame = kHandsLine + held, controllerFrame = kControllerLine + held;
    int before = -1, last = -1;
    for (const fs::directory_entry& entry : fs::directory_iterator(captures)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("glasses_", 0) != 0) continue;
        const int frame = std::atoi(name.c_str() + 8);
        if (frame < handsFrame && frame > before) before = frame;
        if (frame < controllerFrame && frame > last) last = frame;
    }
    ASSERT_GT(before, 0);
    ASSERT_GT(last, handsFrame + 60) << "a capture after the head turned";
    const auto path = [&](int frame) {
        char name[32];
        std::snprintf(name, sizeof name, "glasses_%06d.png", frame);
        return captures / name;
    };
    const std::optional<Drawn> controller = DrawnInLeftEye(path(before)), hands = DrawnInLeftEye(path(last));
    ASSERT_TRUE(controller && hands);
    // Before, the corner holds only a few light pixels of the home (about 170); the hand's bones
    // and joints fill it with thousands.
    EXPECT_LT(controller->skeleton, 600) << "no skeleton while the controller points";
    EXPECT_GT(hands->skeleton, 2000) << "the hand's skeleton, before the turned head";
    EXPECT_LT(controller->laser, 20) << "the controller's laser points ahead, away from the corner";
    EXPECT_GT(hands->laser, 150) << "the hand's laser, from the hand towards the view's middle";

    // The look check saw the home, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});
}

}  // namespace
}  // namespace dirudu
