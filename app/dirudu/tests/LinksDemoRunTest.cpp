#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The session names its state in the error log while it does not run: before its tracking starts
// and after the quit destroyed it.
void CheckTheRunLogsNoErrorButTheSessionsStates(const SimulatorRun& run) {
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{})
        << "the demonstration is about no error";
}

// The link's part of the run: its page opened from the panel and timed until the quit.
void CheckTheChildLinkOpensItsPageTimedUntilQuit(const engine::testing::TempFolder& folder, const SimulatorRun& run) {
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

// The bundle's part of the run, in this order: with the link's web window open, HOME brings the
// wall and the icon pages back beside it; an icon opens the notes app in a second window, which
// hides the wall again, and HOME brings it back with the save icon offered beside the status bar.
// A click on the save icon enters edit mode, a press picks it up, and released over a group's
// cell it becomes the bundle of the two windows; the rename dialog's confirm ends edit mode,
// which stores the groups.
const char* const kBundleMilestones[] = {
    "[WebViewMediator] OpenWebViewFromHome: ",
    "requestLaunchApp:com.example.notes",
    "OnIconPickup",
    "[DialogContainer] Show dialog 3: ",
    "[AppGroupProxy] SaveCurrentGroupsData:",
};

// The stored icon layout of the run's persistent store.
nlohmann::json StoredLayout(const fs::path& folder) {
    std::ifstream in(folder / "data-home" / "dirudu" / "data_persistence_file.json");
    const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    if (!store.is_object() || !store.contains("ICON_GROUPS_DATA_KEY")) return nullptr;
    const nlohmann::json& layout = store["ICON_GROUPS_DATA_KEY"];
    return layout.is_string() ? nlohmann::json::parse(layout.get<std::string>(), nullptr, false) : layout;
}

// The bundle's part of the run: the two windows saved as a bundle, dropped into a group and named.
void CheckTheTwoWindowsAreSavedAsANamedBundleInAGroup(const engine::testing::TempFolder& folder, const SimulatorRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    ASSERT_EQ(FirstMissingInOrder(run.log, kBundleMilestones), "")
        << "missing, or out of order; the run's log ends:\n" << run.log.substr(run.log.size() > 12000 ? run.log.size() - 12000 : 0);

    // The save names the bundle's members, the two windows in their order.
    const nlohmann::json saved = EventOf(testing::AnalyticsOf(folder.path), "vezaruvuzer_bundle_save");
    ASSERT_TRUE(saved.is_object() && saved["params"].is_object());
    const nlohmann::json members = nlohmann::json::parse(saved["params"].value("package_name", ""), nullptr, false);
    ASSERT_TRUE(members.is_array() && members.size() == 2) << saved.dump();
    EXPECT_TRUE(members[0].get<std::string>().starts_with("webview.")) << saved.dump();
    EXPECT_EQ(members[1], "com.example.notes");

    // Stored with the groups: the bundle record with the first default label, and its icon in a group.
    const nlohmann::json layout = StoredLayout(folder.path);
    ASSERT_TRUE(layout.is_object()) << "no icon layout stored";
    ASSERT_TRUE(layout["bundleInfoList"].is_array() && layout["bundleInfoList"].size() == 1) << layout.dump();
    const nlohmann::json& bundle = layout["bundleInfoList"][0];
    const std::string name = bundle.value("name", "");
    EXPECT_TRUE(name.starts_with("bundle.") && name.size() == std::string("bundle.").size() + 36) << name;
    EXPECT_EQ(bundle.value("label", ""), "Workspace 1");
    EXPECT_EQ(bundle["packageNames"], members);
    bool grouped = false;
    for (const nlohmann::json& group : layout["groupsList"])
        for (const nlohmann::json& package : group["appPackageNameList"]) grouped = grouped || package == name;
    EXPECT_TRUE(grouped) << layout.dump();
}

// The frames the look check sees: the links' carousel at the icon pages' tail with its child links,
// the notes window beside the link's web window with the save icon offered, and the bundle's rename
// dialog.
const std::vector<testing::LookFrame> kLooks = {{400, "PageItem/HomeUIPanels/RecommendLinksGroupEntity_common/Canvas"},
                                                {720, "HomeCenter/Widget_Notes/Space"},
                                                {1050, "DialogContainerView/Content/BundleRenameDialog"}};

// What the look check finds there that stays, and why.
const std::string kNotesBeforeTheWebWindow = "the notes window opens in front of the link's web window, being placed";
const std::string kHomeBeforeTheWindows = "HOME brings the home back before the two windows, which stand behind it at 5 and 6 m, being placed";
const std::string kEditModeVeil = "in edit mode the icon pages' recycle area veils the whole view, before the wall, the bar and the windows";
const std::vector<testing::KnownLook> kKnownLooks = testing::Joined(testing::kHomeLayersOverEachOther, {
    {1050, "Anchor/CircleLayout_Root/HomeFrame_WrapAppInfo | HomeCenter/Widget_Notes/Space", kHomeBeforeTheWindows},
    {1050, "Anchor/CircleLayout_Root/HomeFrame_WrapAppInfo | WebViewLayout/Widget_Custom Web/Space", kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysMsgBox/Face | WebViewLayout/Widget_Custom Web/Space", kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysVolume/Face | WebViewLayout/Widget_Custom Web/Space", kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysWeekDay/Face | WebViewLayout/Widget_Custom Web/Space", kHomeBeforeTheWindows},
    {720, "HomeCenter/Widget_Notes/Space | WebViewLayout/Widget_Custom Web/Space",
     kNotesBeforeTheWebWindow},
    {1050, "CircleLayout_Root/HomeFrame_SysBrightness/Face | HomeCenter/Widget_Notes/Space",
     kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysBrightness/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "CircleLayout_Root/HomeFrame_SysBrightness/Face | WebViewLayout/Widget_Custom Web/Space",
     kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysMsgBox/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "CircleLayout_Root/HomeFrame_SysPhotos/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "CircleLayout_Root/HomeFrame_SysSearch/Face | HomeCenter/Widget_Notes/Space",
     kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysSearch/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "CircleLayout_Root/HomeFrame_SysSearch/Face | WebViewLayout/Widget_Custom Web/Space",
     kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysTime/Face | HomeCenter/Widget_Notes/Space",
     kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysTime/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "CircleLayout_Root/HomeFrame_SysTime/Face | WebViewLayout/Widget_Custom Web/Space",
     kHomeBeforeTheWindows},
    {1050, "CircleLayout_Root/HomeFrame_SysVolume/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "CircleLayout_Root/HomeFrame_SysWeather/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "CircleLayout_Root/HomeFrame_SysWeekDay/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "HomeCenter/Widget_Notes/Space | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "HomeCenter/Widget_Notes/Space | WebViewLayout/Widget_Custom Web/Space",
     kNotesBeforeTheWebWindow},
    {1050, "HomeFrame_Recommend_2x2/RootAnchor/Face | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "IconPageView/HomeStatusBarAnchor/HomeStatusBar/HomeStatusBar_common | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "IconPageView/HomeStatusBarAnchor/IconEditorModeToggles | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "IconPageView/HomeStatusBarAnchor/MessageDing | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     kEditModeVeil},
    {1050, "MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common | PageItem/HomeUIPanels/IconGroupEntity_common/Canvas",
     kEditModeVeil},
    {1050, "MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common | WebViewLayout/Widget_Custom Web/Space",
     kEditModeVeil},
});

// One run of the demonstration serves both parts: the link's page, then the bundle of two windows.
// The links' carousel turns by itself every few seconds unless the laser rests on it, and the
// pushed message comes after a wait of any length: so the wearer turns the icon pages to the links
// and rests the laser on the carousel before its links arrive, and presses on it (which restarts
// its timer) just before reaching for the message's Cancel, so that it still shows its first page,
// the one whose child link the run opens, however long the message took.
TEST(LinksDemoRunTest, AChildLinkOpensItsTimedPageAndTwoOpenWindowsAreSavedAsANamedBundleInAGroup) {
    engine::testing::TempFolder folder;
    const fs::path world = SmallEyedWorld(folder.path);
    ASSERT_NE(testing::MoveWorldServicesToFreePort(world), "") << "the world names its services on a free port";
    testing::LayPet(folder.path, "zv-10001");
    const SimulatorRun run = RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/links.jsonl", "--look-check",
                                           testing::LookCheckArgument(kLooks)},
                                          folder.path);
    {
        SCOPED_TRACE("the log's errors");
        CheckTheRunLogsNoErrorButTheSessionsStates(run);
    }
    {
        SCOPED_TRACE("the child link's page");
        CheckTheChildLinkOpensItsPageTimedUntilQuit(folder, run);
    }
    {
        SCOPED_TRACE("the bundle of two windows");
        CheckTheTwoWindowsAreSavedAsANamedBundleInAGroup(folder, run);
    }
    // The look check saw the links, the windows and the dialog, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});
}

}  // namespace
}  // namespace dirudu
