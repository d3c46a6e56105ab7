#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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
using testing::kSmallEyeHeight;
using testing::kSmallEyeWidth;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// What the run must log, in this order: the home comes with its modules, the window's
// application starts on its display and takes the laser's tap, the window is carried and dropped,
// the status bar's follow-mode toggle takes the home to 3DoF with its tip, the companion
// application's follow mode brings 6DoF back, a frame of the wall opens a second application, and
// the shut-down question's exit button closes the app.
// The mode change recentres the controller on the way it points then (the 3DoF toggle), so the
// script aims its later presses from there.
const char* const kMilestones[] = {
    "[LoadingScene] Load Main Scene Complete...",
    // The status bar's weather asks the services as the home comes.
    "[HomeCenter] GetWeather  url=",
    "HomeModule: OnLoad",
    // The first start opens the tutorial; its close button ends it and the main menu returns.
    "[TutorialModule] OpenTutorial",
    // The icon pages fill with the app list's groups while the tutorial runs.
    "[IconPageView] LoadIconGroupsAsync: Finished",
    "[TutorialModule] CloseTutorial",
    "[TutorialModule] ShowMainMenu",
    // The laser's click on the application's icon on the pages opens its window.
    "OnIconClick:Block Puzzle",
    "requestLaunchApp:com.example.puzzle",
    "[Phone] I/LaunchService: started com.example.puzzle on display 1",
    // The laser's tap on the window reaches the application.
    "[Phone] I/LaunchService: touch down at",
    "[Phone] I/LaunchService: touch up at",
    // Carried by its move button and dropped, the window reports where it now stands.
    "[Save Analysis Data] com.example.puzzle",
    // The tutorial's close fetched the pushed messages: the first is announced, and its cancel
    // button closes the dialog.
    "[DialogContainer] Show dialog 1: ",
    "PushMsgDialog_Common, url = ",
    "[HomeCenter] ChangeSlamMode: homeSlamMode = TRACKING_3DOF",
    "(ChangeSlam): Switched to 3DoF tracking",
    // Named every 6 s: the script leaves more than that between the change and the next.
    "[HomeCenter] Current HMD Tracking Mode: Tracking3Dof",
    // A call rings (its alert waits for the mode tip to leave) and is missed; then the phone's
    // battery runs low and its warning follows.
    "[DialogContainer] Show dialog 4 (IncomingCall): You have an incoming call on your phone.",
    "[PhoneCallMediator] OnMissCall: ",
    "[LowBatteryMonitor] OnLowBatteryWarning: battery is lower than 20",
    "[DialogContainer] Show dialog 5: The battery is low. Please charge the phone.",
    "[SettingsChangeListenMediator] Instance_PropertyChanged: followMode = 0",
    "[HomeCenter] ChangeSlamMode: homeSlamMode = TRACKING_6DOF",
    // HOME brings the wall back; turned to its right end, the laser's click on the notes frame
    // opens the application in a second window, which the next click puts down where it stands.
    "OnIconClick:Notes",
    "[AppIcon] Click To Open APP: appType=Native, packageName=com.example.notes",
    "requestLaunchApp:com.example.notes",
    "[Phone] I/LaunchService: started com.example.notes on display 2",
    "[Save Analysis Data] com.example.notes",
    // The status bar's exit button asks first.
    ": Leave Dirudu?",
    "[Main] ShutdownApp: SendBroadcast ai.zelvo.dirudu.space.CLICK_QUIT",
    "[Main] Close Application",
};

// What the phone's analytics must hear, in this order: the start, the tutorial opened and left, the window opened, carried and
// dropped, the pushed message's dialog cancelled, the status bar's collect, the toggle's mode change, the call's alert, the
// low battery's warning, the wall's frame clicked, the second window opened and put down, and the quit of the close step.
const char* const kAnalytics[] = {
    "\"vezaruvuzer_application_start\"",
    "\"vezaruvuzer_tutorial_open\"",
    "\"vezaruvuzer_tutorial_exit\"",
    "\"vezaruvuzer_app_open\"",
    "\"vezaruvuzer_app_adjusting_close\"",
    "\"vezaruvuzer_message_cancel\"",
    "\"vezaruvuzer_home_collect_click\"",
    "\"vezaruvuzer_switch_to_xdof_mode\"",
    "\"vezaruvuzer_phone_call_pop\"",
    "\"vezaruvuzer_low_battery_warning\"",
    "\"vezaruvuzer_home_view\"",
    "\"vezaruvuzer_home_widget_click\",\"params\":{\"jumpType\":\"APP-2D\",\"jumpUnionLink\":\"com.example.notes\","
    "\"widget_id\":\"com.example.notes\",\"widget_name\":\"Notes\",\"widget_type\":\"WrapAppInfo\"}",
    "\"vezaruvuzer_app_open\",\"params\":{\"apptype\":\"Native\",\"packagename\":\"com.example.notes\"",
    "\"vezaruvuzer_app_adjusting_close\"",
    "\"vezaruvuzer_application_quit\"",
};

// The frames of the script the look check sees: the home seen level, the wall over the status bar;
// the home as the wearer looks up at the icon the laser is about to click, the icon pages over the
// wall; the pushed message's dialog over the carried window; and the second window beside the
// wall's right end.
constexpr int kHomeFrame = 290, kHomeLookingUpFrame = 298, kDialogFrame = 660, kSecondWindowFrame = 1230;
// The frame the README shows the first window at.
constexpr int kWindowFrame = 325;

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = {
    {kDialogFrame, "DialogContainerView/Content/PushMsgDialog_Common | HomeCenter/Widget_Block Puzzle/Space",
     "the script drops the window at 97 cm, nearer than the dialogs' 145 cm"},
};

// A half of a side-by-side picture shows something when its pixels are not all one colour.
bool ShowsSomething(const imaging::Image& image, int fromX, int toX) {
    const std::uint8_t* first = image.pixels.data() + static_cast<std::size_t>(fromX) * 4;
    for (int y = 0; y < image.height; y += 4)
        for (int x = fromX; x < toX; x += 4) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            for (int c = 0; c < 3; ++c)
                if (pixel[c] != first[c]) return true;
        }
    return false;
}

TEST(HomeDemoRunTest, TheDemonstrationRunsThroughTheHomeAndEndsCleanly) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           "data/demo/home.jsonl", "--capture", captures.string(), "--capture-every", "30",
                                           "--look-check", std::to_string(kHomeFrame) + "," + std::to_string(kHomeLookingUpFrame) + "," +
                                                               std::to_string(kDialogFrame) + "," + std::to_string(kSecondWindowFrame)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";

    // The milestones, in this order.
    ASSERT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order";
    // Two launches, no more: the icon's on the pages, then the wall frame's.
    const std::string launch = "[Log] requestLaunchApp:";
    std::size_t launches = 0;
    for (std::size_t at = run.log.find(launch); at != std::string::npos; at = run.log.find(launch, at + 1)) ++launches;
    EXPECT_EQ(launches, 2u);
    const std::size_t summary = run.log.rfind("dirudu: ");
    ASSERT_NE(summary, std::string::npos) << "no summary line";
    int frames = 0, start = 0;
    double mean = 0, p99 = 0;
    char end = 0;
    EXPECT_EQ(std::sscanf(run.log.c_str() + summary, "dirudu: %d frames, frame CPU time mean %lf ms, p99 %lf ms, start %d m%c",
                          &frames, &mean, &p99, &start, &end),
              5)
        << run.log.substr(summary);
    EXPECT_GT(frames, 0);
    EXPECT_GT(start, 0);

    const std::string events = testing::AnalyticsOf(folder.path);
    ASSERT_EQ(FirstMissingInOrder(events, kAnalytics), "") << "analytics missing, or out of order";

    // What the run leaves for the next: the icon groups in the key-value file and the wall's layout.
    const fs::path kept = folder.path / "data-home" / "dirudu";
    EXPECT_NE(testing::ReadText(kept / "data_persistence_file.json").find("\"ICON_GROUPS_DATA_KEY\""), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(kept / "frameLayout.json"));

    // What the glasses showed: both eyes' halves carry the scene.
    int pictures = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(captures)) {
        if (entry.path().filename().string().rfind("glasses_", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes);
        ASSERT_TRUE(image) << entry.path();
        // The Kestrel's two displays side by side.
        EXPECT_EQ(image->width, 2 * kSmallEyeWidth) << entry.path();
        EXPECT_EQ(image->height, kSmallEyeHeight) << entry.path();
        EXPECT_TRUE(ShowsSomething(*image, 0, image->width / 2)) << "left half of " << entry.path();
        EXPECT_TRUE(ShowsSomething(*image, image->width / 2, image->width)) << "right half of " << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 10);

    // The look check saw the home's panels, and nothing amiss it does not know.
    for (const int frame : {kHomeFrame, kHomeLookingUpFrame, kDialogFrame, kSecondWindowFrame}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const testing::LookAt look = testing::LookCheckAt(run.log, frame);
        ASSERT_TRUE(look.checked);
        EXPECT_EQ(testing::UnknownLookFindings(look, frame, kKnownLooks), std::vector<std::string>{}) << look.panels;
    }
    const testing::LookAt home = testing::LookCheckAt(run.log, kHomeFrame);
    // The bell stands beside the edit-mode toggles, not on them: both are seen, and no finding pairs them.
    for (const char* panel : {"HomeFrame_SysTime/Face", "IconGroupEntity_common/Canvas", "HomeStatusBar_common", "/MessageDing",
                              "/IconEditorModeToggles"})
        EXPECT_NE(home.panels.find(panel), std::string::npos) << panel << " not among " << home.panels;
    const testing::LookAt up = testing::LookCheckAt(run.log, kHomeLookingUpFrame);
    for (const char* panel : {"HomeFrame_SysTime/Face", "HomeFrame_SysBrightness/Face", "IconGroupEntity_common/Canvas"})
        EXPECT_NE(up.panels.find(panel), std::string::npos) << panel << " not among " << up.panels;
    EXPECT_NE(testing::LookCheckAt(run.log, kDialogFrame).panels.find("PushMsgDialog_Common"), std::string::npos);

    // The README's pictures of the home and of a window are this run's.
    for (const auto& [frame, name] : {std::pair{kHomeLookingUpFrame, "home"}, std::pair{kWindowFrame, "window"}})
        EXPECT_EQ(testing::KeepReadmePicture(testing::CaptureAt(captures, run.log, frame, 30), name, true, false,
                                             folder.path / (std::string(name) + "-picture.log")),
                  0)
            << testing::ReadText(folder.path / (std::string(name) + "-picture.log"));
}

// The icon pages' run, from an empty persistent folder as the first: the tutorial's next button
// skips its first two lessons and its close button ends it; past the pushed message, an address typed into the status bar's search field opens its page in a web
// window, which hides the wall; HOME brings the wall back, the MR lab's icon opens the catalogue,
// which lists the MR applications; HOME again, a long press on the chess app's icon enters edit
// mode and carries it, held on the first group's side it opens a new group there, it is dropped
// into that group, and HOME leaves edit mode, which stores the groups.
TEST(HomeDemoRunTest, PastTwoLessonsTheSearchAndTheCatalogueOpenTheirWindowsAndEditModeMovesAnIcon) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    // The frame the look check sees: the MR lab's catalogue with its applications.
    constexpr int kCatalogueFrame = 780;
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script", "data/demo/icons.jsonl",
                      "--capture", captures.string(), "--capture-every", "30", "--look-check", std::to_string(kCatalogueFrame)},
                     folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    const char* const milestones[] = {
        // The status bar's weather asks the services before the catalogue pulls its list.
        "[HomeCenter] GetWeather  url=",
        "[TutorialModule] OpenTutorial",
        "[TutorialModule] SkipTutorial",
        "[TutorialTriggerManager] StepDown : Node-1 Step-0",
        "[TutorialModule] SkipTutorial",
        "[TutorialTriggerManager] StepDown : Node-2 Step-0",
        "[TutorialModule] CloseTutorial",
        "PushMsgDialog_Common, url = ",
        "[HomeSearchBar] InputField_OnSubmit: dirudu.example",
        "[WebViewMediator] OpenWebViewFromHome: dirudu.example",
        "[WebViewWidget] OnPageStarted",
        "[RURir] RURirAppInfoProxy PullAppLstImpl : ",
        "[RURir] RURirAppInfoProxy AddApp: Recommend-MR Gallery-1001",
        "[AppGroupProxy] SaveCurrentGroupsData:",
        "[Main] Close Application",
    };
    ASSERT_EQ(FirstMissingInOrder(run.log, milestones), "")
        << "missing, or out of order; the run's log ends:\n" << run.log.substr(run.log.size() > 12000 ? run.log.size() - 12000 : 0);
    const char* const analytics[] = {
        "\"vezaruvuzer_tutorial_skip\"",
        "\"vezaruvuzer_tutorial_skip\"",
        "\"vezaruvuzer_tutorial_exit\"",
        "\"vezaruvuzer_edit_mode\",\"params\":{\"trigger\":\"long_press\"}",
        "\"vezaruvuzer_home_app_drag\",\"params\":{\"package_name\":\"com.example.chess\"}",
    };
    EXPECT_EQ(FirstMissingInOrder(testing::AnalyticsOf(folder.path), analytics), "");

    // The first two groups start full (the wall's built-in entries fill the first), so the chess app
    // is carried out of the second group into a new group inserted beside the first: the stored
    // layout has it in the second group only.
    const nlohmann::json store = nlohmann::json::parse(
        testing::ReadText(folder.path / "data-home" / "dirudu" / "data_persistence_file.json"), nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("ICON_GROUPS_DATA_KEY"));
    // The web window's page is among the recent pages, and the wall's layout is kept beside them.
    EXPECT_TRUE(store.contains("WEB_VIEWS_RECENT"));
    EXPECT_TRUE(fs::is_regular_file(folder.path / "data-home" / "dirudu" / "frameLayout.json"));
    const nlohmann::json& kept = store["ICON_GROUPS_DATA_KEY"];
    const nlohmann::json layout = kept.is_string() ? nlohmann::json::parse(kept.get<std::string>(), nullptr, false) : kept;
    ASSERT_TRUE(layout.is_object() && layout["groupsList"].is_array() && layout["groupsList"].size() >= 2) << layout.dump();
    const auto holdsChess = [](const nlohmann::json& group) {
        for (const nlohmann::json& package : group["appPackageNameList"])
            if (package == "com.example.chess") return true;
        return false;
    };
    EXPECT_FALSE(holdsChess(layout["groupsList"][0])) << layout.dump();
    EXPECT_TRUE(holdsChess(layout["groupsList"][1])) << layout.dump();

    // The look check saw the catalogue, and nothing amiss it does not know; the README's small
    // picture of the MR lab is this run's catalogue.
    // The windows stand before the status bar and the panels beside it, which they cover.
    // The web window stands aside beside the lab's window, under the catalogue's next pages that the
    // lists' mask hides: the look check clips them as the renderer does.
    const std::string lab = "HomeCenter/Widget_MR Lab/UIMRLab", labWindow = "HomeCenter/Widget_MR Lab/Space";
    const std::vector<testing::KnownLook> known = {
        {kCatalogueFrame, labWindow + " | " + lab, "the catalogue stands in its own window"},
    };
    const testing::LookAt look = testing::LookCheckAt(run.log, kCatalogueFrame);
    ASSERT_TRUE(look.checked);
    EXPECT_EQ(testing::UnknownLookFindings(look, kCatalogueFrame, known), std::vector<std::string>{}) << look.panels;
    EXPECT_EQ(testing::KeepReadmePicture(testing::CaptureAt(captures, run.log, kCatalogueFrame, 30), "app-mr-lab", true, true,
                                         folder.path / "picture.log"),
              0)
        << testing::ReadText(folder.path / "picture.log");
}

// On the multi-screen phone the home draws the phone's screen itself: the virtual displayer binds
// the on-screen controller, and the phone panel under it follows the phone's swivel.
TEST(HomeDemoRunTest, OnTheMultiScreenPhoneTheHomeDrawsThePhonesScreen) {
    engine::testing::TempFolder folder;
    const SimulatorRun run = RunSimulator({"--headless", "--phone", "MultiScreen", "--script", "data/demo/start.jsonl"},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    // The phone's glasses, the Plover, have no RGB camera: the renderer's projection read reports
    // that camera's field of view unsupported, as the glasses' device layer logs it.
    std::vector<std::string> expected = testing::kSessionStates;
    expected.push_back("[NativeHMD] GetProjectionMatrix-RGB: UnSupported");
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, expected), std::vector<std::string>{}) << "the demonstration is about no error";
    for (const char* line : {"[LoadingScene] HasLGMultiScreenFeature: True", "[ZVVirtualDisplayer] Bind engine drawn controller",
                             "[CanvasAdaption] OnSwivelStateChanged: state = 1",
                             "[LoadingScene] Load Main Scene Complete..."})
        EXPECT_NE(run.log.find(line), std::string::npos) << "missing: " << line;
    EXPECT_EQ(run.log.find("Bind android native controller"), std::string::npos);
    EXPECT_EQ(RunSimulator({"--headless", "--phone", "../glasses/Kestrel"}, folder.path).exitCode, 2)
        << "a profile is a plain name";
}

// The multi-screen phone comes with glasses whose controller is the phone (the Plover, which tracks three
// degrees of freedom), so a finger on the phone's screen reaches the panel the home draws there: on the
// panel's tracking-mode option it asks for the next mode, 0DoF; beside the option it changes nothing.
TEST(HomeDemoRunTest, OnTheMultiScreenPhoneAFingerOnThePanelsTrackingOptionChangesTheMode) {
    const struct {
        const char* where;
        double x;
        bool switches;
    } cases[] = {{"on the option", 0.0, true}, {"beside it", 0.6, false}};
    for (const auto& c : cases) {
        engine::testing::TempFolder folder;
        // The option lies at the panel's centre line, 690 canvas units below the middle of the
        // 2460-pixel screen: y = -690 / 1230 in the touch's -1..1.
        const std::string touch = "{\"frame\":3,\"event\":\"controller\",\"touch\":true,\"x\":" + std::to_string(c.x) +
                                  ",\"y\":-0.561}\n";
        const fs::path script = folder.Write("panel.jsonl", "{\"frame\":1,\"video\":\"skip\"}\n"
                                                            "{\"frame\":2,\"wait\":\"[LoadingScene] Load Main Scene Complete...\",\"after\":90}\n" +
                                                                touch +
                                                                "{\"frame\":8,\"event\":\"controller\",\"touch\":false}\n"
                                                                "{\"frame\":100,\"glasses\":\"quit\",\"reason\":\"NOTIFY_GOTO_SLEEP\"}\n");
        const SimulatorRun run = RunSimulator({"--headless", "--phone", "MultiScreen", "--script", script.string()}, folder.path);
        ASSERT_EQ(run.exitCode, 0) << c.where << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
        EXPECT_NE(run.log.find("curDevice=ZelvoPlover"), std::string::npos) << c.where;
        EXPECT_EQ(run.log.find("Switched to 0DoF tracking") != std::string::npos, c.switches) << c.where;
        EXPECT_EQ(testing::AnalyticsOf(folder.path).find("vezaruvuzer_controller_tracking_click") != std::string::npos,
                  c.switches)
            << c.where;
    }
}

// A stand-alone scene starts in place of the loading scene; an unknown name is refused in one line.
TEST(HomeDemoRunTest, TheSceneOptionStartsAStandAloneSceneByName) {
    engine::testing::TempFolder folder;
    const SimulatorRun run = RunSimulator({"--scene", "PageViewTestScene", "--headless", "--frames", "60"}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    EXPECT_NE(run.log.find("dirudu: 60 frames"), std::string::npos);
    EXPECT_NE(run.log.find("[ScrolleControllerExample] FillData: 100 blocks"), std::string::npos);
    EXPECT_EQ(run.log.find("[LoadingScene] Init Language"), std::string::npos);
    EXPECT_EQ(run.log.find("[PageScrolleView] No page template"), std::string::npos);
    const SimulatorRun unknown = RunSimulator({"--scene", "NoSuchScene", "--headless"}, folder.path);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.log, "dirudu: --scene: no scene 'NoSuchScene'\n");
}

}  // namespace
}  // namespace dirudu
