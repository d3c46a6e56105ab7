#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "framework/net/EncryptionUtility.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

constexpr const char* kWelcome = "/pages/welcome.html";

// The web demonstration: the wall's bookmark opens its window with the control line, the laser taps
// the page's link, the bottom row's switch frees the window from the ring, and its bar closes it; the page analytics tell each step, in order.
TEST(WebDemoRunTest, ABookmarksWindowFollowsALinkAndClosesFromItsBar) {
    engine::testing::TempFolder folder;
    const fs::path world = SmallEyedWorld(folder.path);
    const std::string domain = testing::MoveWorldServicesToFreePort(world);
    ASSERT_NE(domain, "") << "the world names its services on a free port";
    // The wearer lets the browser report its pages.
    const fs::path companion = world / "phone" / "companion_settings.json";
    std::string settings = testing::ReadText(companion);
    const std::string off = R"({"name": "WebBuriedPoint", "value": "false"})";
    const std::size_t consent = settings.find(off);
    ASSERT_NE(consent, std::string::npos);
    settings.replace(consent, off.size(), R"({"name": "WebBuriedPoint", "value": "true"})");
    std::ofstream(companion) << settings;

    // The bookmark's package is made of its address: the script names the one of this run.
    std::string script = testing::ReadText(fs::path(DIRUDU_SOURCE_DIR) / "data" / "demo" / "web.jsonl");
    const std::string defaultPackage = EncryptionUtility::GetMd5(std::string(testing::kWorldServices) + kWelcome);
    const std::size_t named = script.find(defaultPackage);
    ASSERT_NE(named, std::string::npos) << "the script opens the welcome bookmark";
    script.replace(named, defaultPackage.size(), EncryptionUtility::GetMd5(domain + kWelcome));
    const fs::path scriptFile = folder.path / "web.jsonl";
    std::ofstream(scriptFile) << script;

    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", scriptFile.string()}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);

    // The log: the bookmark's page loads, its title comes, the tap's page follows, the wearer looks
    // down at the bottom row and switches the browser to its free arrangement, the bar closes.
    const std::string milestones[] = {
        "LoadWebView: url = " + domain + kWelcome,
        "[VODodIvorWidgetContent] OnReceivedTitle: title = Welcome",
        "[VODodIvorWidgetContent] OnReceivedTitle: title = News",
        "OnEnterBrowserState_FreeStyle",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Freestyle",
        "[VODodIvorWidgetContent] OnClose",
    };
    std::size_t from = 0;
    for (const std::string& milestone : milestones) {
        const std::size_t found = run.log.find(milestone, from);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << milestone << "\n"
                                            << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
        from = found + 1;
    }

    // The page analytics, in order: the bookmark's own address loads no new page, the tap's page
    // loads, and closing leaves it and closes the window.
    std::istringstream events(testing::ReadText(folder.path / "data-home" / "dirudu" / "phone" / "analytics.jsonl"));
    std::vector<std::string> pageEvents;
    for (std::string line; std::getline(events, line);) {
        for (const char* name : {"vezaruvuzer_wv_page_load", "vezaruvuzer_wv_page_leave", "vezaruvuzer_wv_page_close"})
            if (line.find(std::string("\"") + name + "\"") != std::string::npos) {
                EXPECT_NE(line.find("127.0.0.1"), std::string::npos) << "with the page's address: " << line;
                pageEvents.push_back(name);
            }
    }
    EXPECT_EQ(pageEvents, (std::vector<std::string>{"vezaruvuzer_wv_page_load", "vezaruvuzer_wv_page_leave",
                                                    "vezaruvuzer_wv_page_close"}));
}

}  // namespace
}  // namespace dirudu
