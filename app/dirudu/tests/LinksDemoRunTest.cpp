#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// What the run must log, in this order: the links' panel loads and asks the services once the
// network answers, stands at the tail of the icon pages and builds its pages; with the laser on
// the panel its child links show, and a click on the first page's web child link opens that page
// in a web window.
const char* const kMilestones[] = {
    "[RecommendLinksDisplayView] Inited",
    "[RecommendLinkInfoProxy] RequestData url = ",
    "[RecommendLinksDisplayView] FillData, recommend links count = 4",
    "[IconPageView] LoadRecommendLinksGroup",
    "RequestLinkTexture, url = ",
    "[RecommendLinkMediator] HandleJumpMessage: type = web, unionLink = ",
    "/pages/welcome.html",
    "[WebViewMediator] OpenWebViewFromHome: ",
    "[WebViewWidget] OnPageFinished: ",
};

// The first analytics line of the event, parsed; null when there is none.
nlohmann::json EventOf(const std::string& events, const std::string& name) {
    const std::size_t at = events.find("\"" + name + "\"");
    if (at == std::string::npos) return nullptr;
    const std::size_t start = events.rfind('\n', at);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return nlohmann::json::parse(events.substr(from, events.find('\n', at) - from), nullptr, false);
}

TEST(LinksDemoRunTest, AChildLinkOfTheRecommendedLinksOpensItsPageWhichIsTimedUntilQuit) {
    engine::testing::TempFolder folder;
    const fs::path world = SmallEyedWorld(folder.path);
    ASSERT_NE(testing::MoveWorldServicesToFreePort(world), "") << "the world names its services on a free port";
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/links.jsonl"}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "")
        << "missing, or out of order; the run's log ends:\n" << run.log.substr(run.log.size() > 12000 ? run.log.size() - 12000 : 0);
    EXPECT_EQ(run.log.find("[RecommendLinkItem] Request link texture failed!"), std::string::npos);

    const std::string events = testing::AnalyticsOf(folder.path);
    const nlohmann::json opened = EventOf(events, "vezaruvuzer_recommend_url_open");
    ASSERT_TRUE(opened.is_object() && opened["params"].is_object()) << events;
    EXPECT_TRUE(opened["params"].value("url", "").ends_with("/pages/welcome.html")) << opened.dump();
    EXPECT_EQ(opened["params"].value("group_code", ""), "home_links");
    // At quit: the page with the whole seconds it stayed open, a few by then.
    const nlohmann::json used = EventOf(events, "vezaruvuzer_recommend_url_use");
    ASSERT_TRUE(used.is_object() && used["params"].is_object()) << events;
    EXPECT_TRUE(used["params"].value("recommend_1_url", "").ends_with("/pages/welcome.html")) << used.dump();
    EXPECT_GE(used["params"].value("recommend_1_duration", 0.0), 2.0) << used.dump();
}

}  // namespace
}  // namespace dirudu
