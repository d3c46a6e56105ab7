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
using testing::SmallEyedWorld;

// Sampled pixels of the left eye in the photo window's album cells' brown.
int AlbumCellPixels(const imaging::Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width / 2; x += 2) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            count += pixel[0] >= 130 && pixel[0] <= 185 && pixel[1] >= 60 && pixel[1] <= 100 && pixel[2] >= 25 &&
                             pixel[2] <= 60
                         ? 1
                         : 0;
        }
    return count;
}

// A colour the captures show, within a tolerance on each channel.
struct Shade {
    int red, green, blue, tolerance;
};

// The part of the left eye a check looks at, in fractions of its width and height.
struct Region {
    double left = 0, top = 0, right = 1, bottom = 1;
};

// Sampled pixels of the left eye's region in the shade.
int ShadePixels(const imaging::Image& image, const Shade& shade, const Region& region = {}) {
    const int eye = image.width / 2;
    int count = 0;
    for (int y = static_cast<int>(region.top * image.height); y < static_cast<int>(region.bottom * image.height); y += 2)
        for (int x = static_cast<int>(region.left * eye); x < static_cast<int>(region.right * eye); x += 2) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            count += std::abs(pixel[0] - shade.red) <= shade.tolerance && std::abs(pixel[1] - shade.green) <= shade.tolerance &&
                             std::abs(pixel[2] - shade.blue) <= shade.tolerance
                         ? 1
                         : 0;
        }
    return count;
}

// A run of a tour script on a small-eyed world whose services have a port of their own, captured
// every kEvery frames.
constexpr int kEvery = 10;
struct TourRun {
    SimulatorRun run;
    fs::path captures;
};
TourRun RunTour(const fs::path& folder, const std::string& script, const std::vector<testing::LookFrame>& looks) {
    const fs::path world = SmallEyedWorld(folder);
    EXPECT_NE(testing::MoveWorldServicesToFreePort(world), "");
    TourRun tour{{}, folder / "captures"};
    tour.run = RunSimulator({"--headless", "--data", world.string(), "--script", script, "--capture", tour.captures.string(),
                             "--capture-every", std::to_string(kEvery), "--look-check", testing::LookCheckArgument(looks)},
                            folder);
    return tour;
}

// A step of a tour shows its window or dialog: the shade is (nearly) absent from the region at
// the script's frame before the step and fills it at a frame after. A frame reads the next
// capture taken, so a frame after stands at least kEvery frames before the script's quit.
struct Shown {
    const char* step;
    int before, after;
    Shade shade;
    Region region;
    int atMostBefore, atLeastAfter;
};
void ExpectShown(const TourRun& tour, const Shown& shown) {
    const std::optional<imaging::Image> before =
        testing::ReadCapture(testing::CaptureAt(tour.captures, tour.run.log, shown.before, kEvery));
    const std::optional<imaging::Image> after =
        testing::ReadCapture(testing::CaptureAt(tour.captures, tour.run.log, shown.after, kEvery));
    ASSERT_TRUE(before && after) << shown.step << ": no capture at frame " << shown.before << " or " << shown.after;
    EXPECT_LE(ShadePixels(*before, shown.shade, shown.region), shown.atMostBefore) << shown.step << ", before";
    EXPECT_GE(ShadePixels(*after, shown.shade, shown.region), shown.atLeastAfter) << shown.step << ", after";
}

// The dialogs stand low before the wearer's eyes, whatever the home's layout.
constexpr Region kDialogs = {0.28, 0.55, 0.62, 1.0};

// The frames of the photo tour the look check sees: the photo window's albums, and the album's grid
// put down before the wearer.
const std::vector<testing::LookFrame> kPhotoLooks = {{455, "Offset/PhotoGalleryMainView/PhotoAlbumView"},
                                                     {620, "PhotoGalleryMainView/PhotoThumbnailListViews/Canvas"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kPhotoKnownLooks = {
    {455, "DialogContainerView/Content/PushMsgDialog_Common | HomeCenter/Widget_Photos/Space",
     "the pushed message's dialog stands at 145 cm, behind the photo window's frame at 108 cm, and is drawn over it"},
    {455, "HomeCenter/Widget_Photos/Space | Offset/PhotoGalleryMainView/PhotoAlbumView",
     "the albums stand in the photo window's own frame, whose scale and move handles hang nearer, below the album row"},
    {620, "Offset/PhotoGalleryMainView/PhotoAlbumView | PhotoGalleryMainView/PhotoThumbnailListViews/Canvas",
     "the wearer puts the album's grid down straight ahead at 2.5 m, under the photo window's album row at 1.3 m"},
};

// From the home after the tutorial, the laser's click on the wall's photo frame opens the photo
// window through the wall's photo entry, and the window's albums come into view; put down, the
// window's album of travels opens its grid of photos, which the laser then carries before the
// wearer and puts down there.
TEST(TourRunTest, ThePhotoFrameOpensThePhotoWindowWithItsAlbums) {
    engine::testing::TempFolder folder;
    const fs::path captures = folder.path / "captures";
    const SimulatorRun run = RunSimulator({"--headless", "--data", SmallEyedWorld(folder.path).string(), "--script",
                                           "data/demo/tour.jsonl", "--capture", captures.string(), "--capture-every", "10",
                                           "--look-check", testing::LookCheckArgument(kPhotoLooks)},
                                          folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    const char* const milestones[] = {
        "[TutorialModule] CloseTutorial",
        "[ControllerAim] aimed at Photos: ",
        "[PhotoWidgetContent] OnOpen",
        "[LoadAlbumListCommand] Execute",
        "[PhotoInfoProxy] QueryAlbumList: number of albums 3",
        "[Save Analysis Data] PhotoWidgetContent",
        "[ControllerAim] aimed at Travel: ",
        // The grid bears the album's name: the laser finds it once the grid is put down.
        "[ControllerAim] aimed at Photos-Travel: ",
    };
    ASSERT_EQ(FirstMissingInOrder(run.log, milestones), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("can not find app info"), std::string::npos);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{});
    // Before the click the home shows no album cell; at the end the window's albums are in view.
    const std::optional<imaging::Image> before = testing::ReadCapture(captures / "glasses_000281.png");
    ASSERT_TRUE(before);
    EXPECT_LT(AlbumCellPixels(*before), 50);
    std::optional<imaging::Image> after;
    for (const auto& entry : fs::directory_iterator(captures))
        if (entry.path().filename().string() > "glasses_000400.png" && entry.path().filename().string() < "glasses_000460.png")
            after = testing::ReadCapture(entry.path());
    ASSERT_TRUE(after) << "no capture of the open window";
    EXPECT_GT(AlbumCellPixels(*after), 500);
    // The grid's panel before the wearer, after the album's click and not before it.
    ExpectShown({run, captures}, {"the album's grid", 499, 620, {20, 24, 34, 3}, {}, 3000, 20000});
    // The look check saw the photo window, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kPhotoLooks, kPhotoKnownLooks), std::vector<std::string>{});
}

// A tour run to a step of the home: its script, what it must log in order, what its captures show,
// the frames the look check sees and what it finds there that stays (and why), the error lines it
// may log besides the session's states, and what else its log holds.
struct Tour {
    const char* name;
    const char* script;
    std::vector<const char*> milestones;
    std::vector<Shown> shown;
    std::vector<testing::LookFrame> looks;
    std::vector<testing::KnownLook> knownLooks;
    std::vector<std::string> alsoExpectedErrors = {};
    void (*alsoLogged)(const std::string& log) = nullptr;
};

constexpr Shade kCamera = {39, 158, 109, 6};

const std::vector<Tour> kTours = {
    // The laser's click on the MR lab's entry opens the lab's catalogue, whose first application's
    // picture (planets in a purple sky) comes into view.
    {"TheMrLabIconOpensTheLabsCatalogue",
     "data/demo/tour-lab.jsonl",
     {
         "[TutorialModule] CloseTutorial",
         "[ControllerAim] aimed at MR Lab: ",
         "OnIconClick:MR Lab",
         "[AppIcon] Click To Open APP: appType=MRWidget, packageName=RURirWidgetContent",
         "[RURir] RURirAppInfoProxy PullAppLstImpl : ",
         "[RURir] RURirAppInfoProxy AddApp: Recommend-MR Gallery-1001",
     },
     {{"the lab's catalogue", 349, 415, {40, 10, 80, 14}, {}, 50, 3000}},
     {{415, "HomeCenter/Widget_MR Lab/UIMRLab"}},
     {{415, "HomeCenter/Widget_MR Lab/Space | HomeCenter/Widget_MR Lab/UIMRLab", "the catalogue stands in its own window"}}},
    // The laser's click on the wall's news bookmark opens its page in a web window; the page is
    // white.
    {"AWallBookmarkOpensItsPage",
     "data/demo/tour-web.jsonl",
     {
         "[TutorialModule] CloseTutorial",
         "[ControllerAim] aimed at News: ",
         "OnIconClick:News",
         "[AppIcon] Click To Open APP: appType=WebView, ",
         "LoadWebView: url = http://127.0.0.1:",
         "[WebViewWidget] OnPageStarted",
         "[WebViewWidget] OnPageFinished: http://127.0.0.1:",
     },
     {{"the news page", 349, 415, {250, 250, 250, 5}, {}, 3000, 20000}},
     {{415, "WebViewLayout/Widget_News/Space"}},
     {},
     {},
     [](const std::string& log) {
         EXPECT_NE(log.find("/pages/news.html", log.find("[WebViewWidget] OnPageFinished: ")), std::string::npos);
     }},
    // The status bar's snapshot button takes a picture of the view, its record button records until
    // its stop button: both show the camera's view (the simulated camera's green) while they run.
    // The snapshot comes before the first pushed message, whose dialog would cover the bar's
    // buttons.
    {"TheStatusBarTakesASnapshotAndARecording",
     "data/demo/tour-capture.jsonl",
     {
         "[TutorialModule] CloseTutorial",
         "[ControllerAim] aimed at Snapshot: ",
         "[TakePicture] TakePhoto: take photo event triggered",
         "Kb was saved as: Zelvo_Shot_",
         "The picture is saved to the phone's gallery.",
         "[ControllerAim] aimed at Record: ",
         "TakeVideo: take video event triggered",
         "Started Recording Video!",
         "[ControllerAim] aimed at StopRecord: ",
         "TakeVideo: take video finished event triggered",
         "Stopped Video Capture Mode,Save file to :",
         "/Record/Zelvo_Shot_Video_",
         "The video is saved to the phone's gallery.",
     },
     {{"the snapshot", 269, 280, kCamera, {}, 50, 20000}, {"the recording", 369, 440, kCamera, {}, 50, 20000}},
     {{330, "DialogContainerView/Content/PushMsgDialog_Common"}, {440, "HomeStatusBarAnchor/HomeStatusBar/HomeStatusBar_common"}},
     testing::kHomeLayersOverEachOther,
     {testing::kLateCameraPicture}},
    // The phone raises a call, a message and a low battery; the glasses show each one's notice:
    // the call's green icon, the message's blue, the battery's red.
    {"ThePhoneRaisesACallAMessageAndALowBatteryInTheGlasses",
     "data/demo/tour-phone.jsonl",
     {
         "[TutorialModule] CloseTutorial",
         "[PhoneCallMediator] OnIncomingCallStart: number = …0100",
         "[DialogContainer] Show dialog 2 (IncomingCall): You have an incoming call on your phone.",
         "[PhoneCallMediator] OnMissCall: number = …0100",
         "[SmsMessageMediator] OnSmsReceive: number = …0100",
         "[DialogContainer] Show dialog 3: ",
         "[LowBatteryMonitor] OnLowBatteryWarning: battery is lower than 20",
         "[DialogContainer] Show dialog 4: The battery is low. Please charge the phone.",
     },
     {{"the call", 349, 410, {23, 163, 52, 6}, kDialogs, 10, 200},
      {"the message", 439, 500, {66, 153, 245, 6}, kDialogs, 60, 200},
      {"the low battery", 509, 555, {220, 17, 11, 6}, kDialogs, 10, 200}},
     {{410, "DialogContainerView/Content/AlertDialog_Common"}, {555, "DialogContainerView/Content/LowBatteryDialog_Common"}},
     testing::kHomeLayersOverEachOther},
    // The status bar's exit button asks whether to leave (its blue answer buttons); its exit answer
    // closes the app.
    {"TheShutDownQuestionEndsTheRun",
     "data/demo/tour-leave.jsonl",
     {
         "[TutorialModule] CloseTutorial",
         "[ControllerAim] aimed at Exit: ",
         "[DialogContainer] Show dialog 2: Leave Dirudu?",
         "[ControllerAim] aimed at ExitButton: ",
         "[Main] ShutdownApp: SendBroadcast ai.zelvo.dirudu.space.CLICK_QUIT",
         "[Main] Close Application",
     },
     {{"the shut-down question", 349, 395, {51, 115, 230, 6}, kDialogs, 10, 500}},
     {{395, "DialogContainerView/Content/ShutdownDialog"}},
     testing::kHomeLayersOverEachOther,
     {},
     [](const std::string& log) {
         // The script has no quit line: the question's answer ends the run.
         EXPECT_EQ(log.find("NOTIFY_GOTO_SLEEP"), std::string::npos);
     }},
};

// One run a case, so that ctest runs them side by side.
class TourRunTest : public ::testing::TestWithParam<Tour> {};

TEST_P(TourRunTest, ReachesItsStep) {
    const Tour& step = GetParam();
    engine::testing::TempFolder folder;
    const TourRun tour = RunTour(folder.path, step.script, step.looks);
    ASSERT_EQ(tour.run.exitCode, 0) << tour.run.log.substr(tour.run.log.size() > 4000 ? tour.run.log.size() - 4000 : 0);
    ASSERT_EQ(FirstMissingInOrder(tour.run.log, step.milestones), "") << "missing, or out of order";
    if (step.alsoLogged) step.alsoLogged(tour.run.log);
    std::vector<std::string> expected = testing::kSessionStates;
    expected.insert(expected.end(), step.alsoExpectedErrors.begin(), step.alsoExpectedErrors.end());
    EXPECT_EQ(testing::UnexpectedErrorLines(tour.run.log, expected), std::vector<std::string>{});
    for (const Shown& shown : step.shown) ExpectShown(tour, shown);
    // The look check saw the step's panels, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(tour.run.log, step.looks, step.knownLooks), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Tours, TourRunTest, ::testing::ValuesIn(kTours),
                         [](const ::testing::TestParamInfo<Tour>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dirudu
