#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

constexpr const char* kWelcome = "/pages/welcome.html";

// The share of the sampled pixels between the rows and columns within 40 of the colour in each channel.
double ShareOf(const imaging::Image& image, int fromX, int toX, int fromY, int toY, const std::uint8_t (&rgb)[3]) {
    int near = 0, all = 0;
    for (int y = fromY; y < toY; y += 3)
        for (int x = fromX; x < toX; x += 3) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            ++all;
            bool close = true;
            for (int c = 0; c < 3; ++c) close = close && std::abs(int(pixel[c]) - int(rgb[c])) <= 40;
            near += close ? 1 : 0;
        }
    return all ? static_cast<double>(near) / all : 0.0;
}

// The frames the look check sees in the web demonstration: the bookmark's page in its window on
// the ring, and the followed link's page in the window freed from the ring.
const std::vector<testing::LookFrame> kBookmarkLooks = {{420, "WebViewLayout/Widget_Welcome/Space"}, {550, "HomeCenter/Widget_Welcome/Space"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kBookmarkKnownLooks = {};

// The web demonstration: the laser's click on the home's welcome bookmark opens its window on the
// surround ring, a tap on the page's link follows it, the bottom row's switch frees the window from
// the ring, and its bar closes it; the page analytics tell each step, in order.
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

    // The wearer opens the bookmark from the home, as the laser finds it whatever the home's layout.
    const std::string script = testing::ReadText(fs::path(DIRUDU_SOURCE_DIR) / "data" / "demo" / "web.jsonl");
    ASSERT_NE(script.find(R"("event":"aim","at":"Welcome"})"), std::string::npos) << "the script opens the welcome bookmark";
    EXPECT_EQ(script.find("open-window"), std::string::npos) << "a wearer opens no window by a control line";

    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/web.jsonl", "--look-check",
                      testing::LookCheckArgument(kBookmarkLooks)},
                     folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";

    // The log: the laser's click on the bookmark, its page loads, its title comes, the tap's page
    // follows, the wearer switches the browser to its free arrangement, the bar closes.
    const std::string milestones[] = {
        "[ControllerAim] aimed at Welcome: ",
        "OnIconClick:Welcome",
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
    // The look check saw the bookmark's window, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kBookmarkLooks, kBookmarkKnownLooks), std::vector<std::string>{});
}

// The browser's layouts as a wearer switches them, on an edition without phone applications (the
// only one that offers the waterfall): the laser's click on the home's welcome bookmark opens its
// window on the surround ring with the ring's one-time slide tip, in both eyes; its link leads to a
// page the wall also keeps, whose star the wearer takes off and puts back, which stands the page's
// frame on the wall again; the window goes free, back onto the ring (no tip again) and free again;
// the bottom row's waterfall button shows it in the flexible view, whose add-tab object opens a
// second tab; HOME's question leaves the waterfall and both windows take the free layout.
// The frame the look check sees: the welcome page in its window.
constexpr int kPageFrame = 410;

// What the look check finds there that stays, and why: nothing. The ring's window stands before
// the status bar and the bell, which stand behind the ring, so its lower edge covers them.
const std::vector<testing::KnownLook> kKnownLooks = {};

// The largest patch of pixels within 40 of the colour in each channel between the columns, its
// samples (every other row and column) joined side by side: its bounding box, and the share of the
// box's samples the patch fills.
struct ColourBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    double filled = 0.0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
ColourBox BoxOf(const imaging::Image& image, int fromX, int toX, const std::uint8_t (&rgb)[3]) {
    constexpr int kStep = 2;
    const int columns = (toX - fromX + kStep - 1) / kStep, rows = (image.height + kStep - 1) / kStep;
    std::vector<int> patch(static_cast<std::size_t>(columns) * rows, -1);
    const auto near = [&](int column, int row) {
        const std::uint8_t* pixel =
            image.pixels.data() + (static_cast<std::size_t>(row * kStep) * image.width + fromX + column * kStep) * 4;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(pixel[c]) - int(rgb[c])) > 40) return false;
        return true;
    };
    ColourBox best;
    int bestSize = 0;
    for (int start = 0; start < columns * rows; ++start) {
        if (patch[static_cast<std::size_t>(start)] >= 0 || !near(start % columns, start / columns)) continue;
        ColourBox box{columns, rows, -1, -1, 0.0};
        std::vector<int> open = {start};
        patch[static_cast<std::size_t>(start)] = start;
        int size = 0;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            ++size;
            const int column = at % columns, row = at / columns;
            box.left = std::min(box.left, column), box.right = std::max(box.right, column);
            box.top = std::min(box.top, row), box.bottom = std::max(box.bottom, row);
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int x = column + dx, y = row + dy;
                if (x < 0 || x >= columns || y < 0 || y >= rows) continue;
                const std::size_t next = static_cast<std::size_t>(y) * columns + x;
                if (patch[next] >= 0 || !near(x, y)) continue;
                patch[next] = start;
                open.push_back(static_cast<int>(next));
            }
        }
        if (size <= bestSize) continue;
        bestSize = size;
        box.filled = static_cast<double>(size) / ((box.right - box.left + 1) * (box.bottom - box.top + 1));
        best = ColourBox{fromX + box.left * kStep, box.top * kStep, fromX + box.right * kStep, box.bottom * kStep, box.filled};
    }
    return best;
}

TEST(WebDemoRunTest, TheBrowserSwitchesItsLayoutsAndOpensATabInTheWaterfall) {
    engine::testing::TempFolder folder;
    const fs::path world = SmallEyedWorld(folder.path);
    const std::string domain = testing::MoveWorldServicesToFreePort(world);
    ASSERT_NE(domain, "") << "the world names its services on a free port";
    const fs::path resources = folder.path / "data-home" / "dirudu" / "ZVResource";
    fs::create_directories(resources);
    std::ofstream(resources / "Config.json") << R"({"supportNativeApp": false})";
    // The wearer opens the bookmark from the home, as the laser finds it whatever the home's layout.
    const std::string script = testing::ReadText(fs::path(DIRUDU_SOURCE_DIR) / "data" / "demo" / "browser.jsonl");
    ASSERT_NE(script.find(R"("event":"aim","at":"Welcome"})"), std::string::npos) << "the script opens the welcome bookmark";
    EXPECT_EQ(script.find("open-window"), std::string::npos) << "a wearer opens no window by a control line";

    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/browser.jsonl",
                                           "--capture", captures.string(), "--capture-every", "30", "--look-check",
                                           std::to_string(kPageFrame)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    const auto tail = [&run] { return run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0); };
    EXPECT_EQ(run.log.find("gave up waiting"), std::string::npos) << "every step came in time\n" << tail();

    const std::string milestones[] = {
        "[AppSettings] Support Native App = False",
        "[ControllerAim] aimed at Welcome: ",
        "OnIconClick:Welcome",
        "LoadWebView: url = " + domain + kWelcome,
        // The bookmark's window opens on the surround ring, whose first arrangement shows the tip.
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Around",
        "[DialogContainer] Show dialog 2: Swipe on the phone to scroll",
        "[VODodIvorWidgetContent] OnReceivedTitle: title = News",
        "[WebViewMediator] RemoveBookmark: click_star",
        "[WebViewMediator] AddBookmark",
        "OnEnterBrowserState_FreeStyle",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Freestyle",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Around",
        "OnEnterBrowserState_FreeStyle",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Freestyle",
        "OnEnterBrowserState_Waterfall",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Waterfall",
        "[WebFlexBrowserTabItem] FillData: ",
        "[WebViewMediator] AddNewTab",
        "[VODodIvorWidgetContent] OnOpen",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Waterfall",
        "[WebFlexBrowserTabItem] FillData: ",
        // HOME in the waterfall asks first; its exit button returns to the free layout.
        "[DialogContainer] Show dialog 3: ",
        "OnEnterBrowserState_FreeStyle",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Freestyle",
        "[VODodIvorWidgetContent] OnAdaptToWebBrowserState: Freestyle",
        "[Main] Close Application",
    };
    ASSERT_EQ(testing::FirstMissingInOrder(run.log, milestones), "") << "missing, or out of order\n" << tail();
    // The tip belongs to the first surround arrangement only: the switch back to the ring shows none.
    EXPECT_EQ(run.log.find("Swipe on the phone to scroll"), run.log.rfind("Swipe on the phone to scroll"));
    EXPECT_EQ(run.log.find("Show dialog 2: "), run.log.find("Show dialog 2: Swipe on the phone to scroll"))
        << "the tip is the run's second dialog";
    // One tab a window: the strip fills once on entry and once for the added tab.
    const std::size_t entered = run.log.find("OnEnterBrowserState_Waterfall");
    const std::size_t left = run.log.find("[DialogContainer] Show dialog 3: ", entered);
    int tabs = 0;
    for (std::size_t at = run.log.find("[WebFlexBrowserTabItem] FillData: ", entered); at < left;
         at = run.log.find("[WebFlexBrowserTabItem] FillData: ", at + 1))
        ++tabs;
    EXPECT_EQ(tabs, 2);

    // The analytics: the window's entry and the switch's clicks in order, the waterfall's opening and the second window.
    std::istringstream events(testing::AnalyticsOf(folder.path));
    std::vector<std::string> modes;
    int waterfalls = 0, windows = 0;
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("event")) continue;
        const std::string name = event["event"].get<std::string>();
        if (name == "virtual_click") modes.push_back(event["params"].value("click_position", ""));
        waterfalls += name == "vezaruvuzer_wv_waterfallbrowsing_open" ? 1 : 0;
        windows += name == "vezaruvuzer_app_open" && event["params"].value("apptype", "") == "WebView" ? 1 : 0;
    }
    // The bookmark's window enters on the ring, then the switch's clicks.
    EXPECT_EQ(modes, (std::vector<std::string>{"surround", "free", "surround", "free", "waterfall"}));
    EXPECT_EQ(waterfalls, 1);
    EXPECT_EQ(windows, 2);

    // The starred page's frame is on the wall: its layout keeps the bookmark's own package.
    const nlohmann::json layout = nlohmann::json::parse(
        testing::ReadText(folder.path / "data-home" / "dirudu" / "frameLayout.json"), nullptr, false);
    ASSERT_TRUE(layout.is_array());
    int starred = 0;
    for (const nlohmann::json& frame : layout)
        starred += frame.value("idFrame", "").rfind("webview.", 0) == 0 ? 1 : 0;
    EXPECT_EQ(starred, 1) << layout.dump();

    // The welcome page in its window, in both eyes: the link's blue box, wherever the ring placed
    // the window, the largest blue patch of each eye, solid, at the same rows in both.
    const std::optional<imaging::Image> page = testing::ReadCapture(testing::CaptureAt(captures, run.log, kPageFrame, 30));
    ASSERT_TRUE(page);
    const int eye = page->width / 2, h = page->height;
    constexpr std::uint8_t kLinkBlue[3] = {0x1e, 0x6e, 0xe6};
    const ColourBox leftBox = BoxOf(*page, 0, eye, kLinkBlue), rightBox = BoxOf(*page, eye, page->width, kLinkBlue);
    for (const ColourBox& box : {leftBox, rightBox}) {
        EXPECT_GT(box.filled, 0.8) << "a solid box";
        EXPECT_GT(box.width(), eye / 10) << "of the link's size";
        EXPECT_GT(box.height(), h / 10) << "of the link's size";
    }
    EXPECT_LE(std::abs(leftBox.top - rightBox.top), h / 50) << "at the same rows in both eyes";
    EXPECT_LE(std::abs(leftBox.bottom - rightBox.bottom), h / 50) << "at the same rows in both eyes";
    EXPECT_LE(std::abs(leftBox.width() - rightBox.width()), eye / 50) << "of the same size in both eyes";
    // Before the window the page is nowhere.
    const std::optional<imaging::Image> before = testing::ReadCapture(testing::CaptureAt(captures, run.log, 250, 30));
    ASSERT_TRUE(before);
    EXPECT_LT(ShareOf(*before, 0, before->width, 0, before->height, kLinkBlue), 0.05);

    // The look check saw the browser's window, and nothing amiss it does not know.
    const testing::LookAt look = testing::LookCheckAt(run.log, kPageFrame);
    ASSERT_TRUE(look.checked);
    EXPECT_EQ(testing::UnknownLookFindings(look, kPageFrame, kKnownLooks), std::vector<std::string>{}) << look.panels;
    // The bar is seen beside the window, under its lower edge.
    for (const char* panel : {"/HomeStatusBar_common", "/MessageDing", "WebViewLayout/Widget_Welcome/Space"})
        EXPECT_NE(look.panels.find(panel), std::string::npos) << panel << " not among " << look.panels;
    // The README's small picture of the browser is this run's page.
    EXPECT_EQ(testing::KeepReadmePicture(testing::CaptureAt(captures, run.log, kPageFrame, 30), "app-browser", true, true,
                                         folder.path / "picture.log"),
              0)
        << testing::ReadText(folder.path / "picture.log");
}

}  // namespace
}  // namespace dirudu
