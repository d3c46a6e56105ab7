#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// What the run must log, in this order: the TV entry opens the media centre, whose online-video
// tab's button opens the online-video main view on its first category; a press on the second
// category asks for its videos, a typed search flies onto a chip, a press on the chip searches it
// again and pointing at the first video shows its details; a press on it opens the play view, which
// loads the video's player page and glides to its place.
const char* const kMilestones[] = {
    "OnIconClick:TV",
    "[YoutubeMainView] Start",
    "videoCategoryId=28&regionCode=US",
    "[YoutubeLeftQueryItem] OnQueryBtn: 27",
    "videoCategoryId=27&regionCode=US",
    "[YoutubeMainView] OnQuery: moons",
    "q=moons&regionCode=US",
    "[YoutubeMainView] Chip shown: moons",
    "[QueryItemHandle] OnQuery: moons",
    "q=moons&regionCode=US",
    "[YoutubeHoverHandleRoot] GetVideoInfo: Orbit of the Moons",
    "[YoutubePlayView] SetYoutubeVideoItem: dirVid0001",
    "/embed/dirVid0001?enablejsapi=1&autoplay=1",
    "[YoutubePlayView] Arrived",
};

// The frames the look check sees: the online videos' main view, its grid after the chip's search,
// and the play view arrived at its place.
const std::vector<testing::LookFrame> kLooks = {
    {750, "WindowRoot/YoutubeMainView/Canvas"}, {1000, "WindowRoot/YoutubeMainView/Canvas"}, {1200, "WindowRoot/YoutubePlayView/Canvas"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {
    {1200, "IconPageView/HomeStatusBarAnchor/IconEditorModeToggles | WindowRoot/YoutubePlayView/Canvas",
     "the edit-mode toggles stay beside the hidden status bar, nearer than the play view at 6.5 m, being placed"},
    {1200, "IconPageView/HomeStatusBarAnchor/MessageDing | WindowRoot/YoutubePlayView/Canvas",
     "the message bell stays beside the hidden status bar, nearer than the play view at 6.5 m, being placed"},
};

TEST(YoutubeDemoRunTest, TheOnlineVideoTabOpensTheMainViewWhoseCategoriesChipsAndSearchFillTheGridAndAVideoPlays) {
    engine::testing::TempFolder folder;
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script", "data/demo/youtube.jsonl",
                                           "--look-check", testing::LookCheckArgument(kLooks)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    // The online-video requests write their addresses to the error log, and so does the player its page.
    std::vector<std::string> expected = testing::kSessionStates;
    expected.insert(expected.end(), {"/youtube/v3/search?", "/youtube/v3/commentThreads?", "[Youtube] ... "});
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, expected), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("[SimulatorScript] gave up waiting"), std::string::npos);
    // The look check saw the online videos' views, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});
    // The typed search is kept for the next opening.
    std::ifstream history(folder.path / "data-home" / "dirudu" / "YoutubeSearchHistory");
    std::stringstream text;
    text << history.rdbuf();
    EXPECT_EQ(text.str(), R"({"StrItems":["moons"]})");
    // The played video is kept in the play history.
    std::ifstream played(folder.path / "data-home" / "dirudu" / "YoutubeHistory");
    std::stringstream playedText;
    playedText << played.rdbuf();
    EXPECT_NE(playedText.str().find(R"("dirVid0001")"), std::string::npos) << playedText.str();
}

}  // namespace
}  // namespace dirudu
