#include <gtest/gtest.h>

#include <filesystem>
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

// What the run must log, in this order: the wall's two recommendation frames load their models
// and their pages' source icons, the models import, and after the laser has paged the "Featured"
// frame on to its third link, a click opens that link's page in a web window.
const char* const kMilestones[] = {
    "[FrameViewRecommend] LoadGLTFModel: ",
    "RequestSourceIconTexture, url = ",
    "[FrameViewRecommend] LoadGLTFModel: ",
    "[GLTFModelLoader] LoadGLTFModel success: ",
    "[FrameRecommendMediator] HandleJumpMessage: jumpType = WebView, jumpUnionLink = ",
    "/pages/welcome.html",
    "[WebViewMediator] OpenWebViewFromHome: ",
    "[WebViewWidget] OnPageFinished: ",
};

// The frames the look check sees: the wall's recommendation frames with their models loaded, and
// the third link's page in its web window.
const std::vector<testing::LookFrame> kLooks = {{460, "HomeFrame_Recommend_2x2/"}, {700, "WebViewLayout/Widget_"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = testing::kHomeLayersOverEachOther;

TEST(RecommendDemoRunTest, TheWallsRecommendationFrameIsPagedByTheLaserAndOpensItsLink) {
    engine::testing::TempFolder folder;
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script", "data/demo/recommend.jsonl",
                      "--look-check", testing::LookCheckArgument(kLooks)},
                     folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    // Every page's picture and source icon came from the services.
    EXPECT_EQ(run.log.find("[RecommendLinkItem] Request link texture failed!"), std::string::npos);
    EXPECT_EQ(run.log.find("[RecommendLinkItem] Request source icon texture failed!"), std::string::npos);
    // The look check saw the frames and the page's window, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});

    const std::string events = testing::AnalyticsOf(folder.path);
    const std::size_t click = events.find("\"vezaruvuzer_home_widget_click\"");
    ASSERT_NE(click, std::string::npos);
    const std::string line = events.substr(click, events.find('\n', click) - click);
    EXPECT_NE(line.find("\"widget_type\":\"Recommend\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"widget_name\":\"Featured\""), std::string::npos) << line;
    EXPECT_NE(line.find("/pages/welcome.html"), std::string::npos) << line;
}

}  // namespace
}  // namespace dirudu
