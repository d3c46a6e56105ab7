#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/PackageRegistry.h"
#include "phone/display/LaunchService.h"
#include "phone/display/SimulatedApp.h"

namespace phone::test {
namespace {

constexpr const char* kNotes = "com.example.notes";
constexpr const char* kSettings = "com.android.settings";
constexpr const char* kPaint = "com.example.puzzle";

class LaunchServiceTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    m_Reports = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.service.LaunchCallback");
    m_Manager = JavaObject::New("ai.zelvo.dirudu.service.LocalLaunchManager", Activity());
    m_Manager.Call("setCallback", m_Reports);
  }

  // The reports so far as "method(argument)", once the phone's threads have run.
  std::vector<std::string> Reports() {
    EXPECT_TRUE(phone().Sync());
    std::vector<std::string> lines;
    for (const auto& call : m_Reports->Calls())
      lines.push_back(call.method + "(" + (call.args.empty() ? "" : call.args[0].ToString()) + ")");
    return lines;
  }
  std::vector<std::string> NewReports() {
    auto all = Reports();
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(m_Seen), all.end());
    m_Seen = all.size();
    return fresh;
  }
  bool Launch(const std::string& package, int width = 1080, int height = 1920) {
    return m_Manager.Call<bool>("requestLaunchApp", package, width, height);
  }
  Rgba PixelAt(int display, int x, int y) {
    EXPECT_TRUE(phone().Sync());
    auto picture = phone().Launcher().Picture(display);
    if (!picture || x < 0 || y < 0 || x >= picture->width || y >= picture->height) return {0, 0, 0, 0};
    const std::uint8_t* p = &picture->rgba[(static_cast<std::size_t>(y) * picture->width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  std::vector<std::uint8_t> Picture(int display) {
    EXPECT_TRUE(phone().Sync());
    auto picture = phone().Launcher().Picture(display);
    return picture ? picture->rgba : std::vector<std::uint8_t>();
  }
  void Tap(int display, int x, int y) {
    m_Manager.Call("touch", display, x, y, SimulatedApp::kActionDown);
    m_Manager.Call("touch", display, x, y, SimulatedApp::kActionUp);
  }

  std::shared_ptr<RecordingProxy> m_Reports;
  JavaObject m_Manager;
  std::size_t m_Seen = 0;
};

constexpr Rgba kWhite{255, 255, 255, 255};

TEST_F(LaunchServiceTest, ALaunchOpensADisplayAndReportsItOnAPhoneThread) {
  EXPECT_TRUE(m_Manager.Call<bool>("isServiceInstalled"));
  ASSERT_TRUE(Launch(kNotes, 720, 1280));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayAdded(1)", "onAppLaunched(com.example.notes)"}));
  for (const auto& call : m_Reports->Calls()) EXPECT_TRUE(call.onPhoneThread) << call.method;

  JavaObject app = m_Manager.Call<JavaObject>("findApp", 1);
  ASSERT_FALSE(app.IsNull());
  EXPECT_EQ(app.Call<std::string>("getName"), kNotes);
  EXPECT_EQ(app.Call<std::int32_t>("getMainDisplayId"), 1);
  EXPECT_EQ(app.Call<std::int32_t>("getDisplayCount"), 1);
  JavaObject display = app.Call<JavaObject>("getDisplay", 1);
  EXPECT_EQ(display.Call<std::int32_t>("getDisplayId"), 1);
  EXPECT_EQ(display.Call<std::int32_t>("getWidth"), 720);
  EXPECT_EQ(display.Call<std::int32_t>("getHeight"), 1280);
  EXPECT_EQ(display.Call<std::int32_t>("getRotation"), 0);
  EXPECT_EQ(display.Call<std::string>("getTranslation"), "0,0,0,0,0,0");
  EXPECT_EQ(display.Call<std::int32_t>("getTexture"), 0) << "no renderer, no texture";
  EXPECT_EQ(display.Call<std::int32_t>("createTexture"), 0);
  EXPECT_TRUE(app.Call<JavaObject>("getDisplay", 2).IsNull());
  EXPECT_EQ(m_Manager.Call<JavaObject>("getApp", kNotes).Call<std::string>("getName"), kNotes);
  EXPECT_TRUE(m_Manager.Call<JavaObject>("getApp", kSettings).IsNull());
  EXPECT_TRUE(m_Manager.Call<JavaObject>("findApp", 2).IsNull());
  ASSERT_TRUE(phone().Launcher().Picture(1));
  EXPECT_EQ(phone().Launcher().Picture(1)->width, 720);

  // Launching it again brings back the same display, resized when asked for another size.
  ASSERT_TRUE(Launch(kNotes, 720, 1280));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayAdded(1)", "onAppLaunched(com.example.notes)"}));
  ASSERT_TRUE(Launch(kNotes, 1080, 1920));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplaySizeChanged(1)", "onDisplayAdded(1)",
                                                    "onAppLaunched(com.example.notes)"}));
  EXPECT_EQ(display.Call<std::int32_t>("getWidth"), 1080);
  EXPECT_EQ(PixelAt(1, 0, 0).a, 255) << "redrawn at the new size";
  EXPECT_EQ(phone().Launcher().Picture(1)->width, 1080);
}

TEST_F(LaunchServiceTest, LaunchesThatCannotStartAnswerFalse) {
  PackageRecord hidden;
  hidden.packageName = "com.example.service";
  hidden.launcher = false;
  phone().Control().InstallPackage(hidden);
  struct Case {
    std::string package;
    int width, height;
  } cases[] = {
      {"com.example.missing", 1080, 1920}, {"com.example.service", 1080, 1920},          {kNotes, 0, 1920},
      {kNotes, 1080, -1},                  {kNotes, LaunchService::kMaxDisplaySize + 1, 10}};
  for (const auto& c : cases) EXPECT_FALSE(Launch(c.package, c.width, c.height)) << c.package << " " << c.width;
  EXPECT_TRUE(Reports().empty());
  EXPECT_TRUE(phone().Control().VirtualDisplays().empty());

  // A failed start is accepted and reported later; the next one starts.
  phone().Control().FailNextLaunch(kNotes);
  EXPECT_TRUE(Launch(kNotes));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onAppLaunchFailed(com.example.notes)"}));
  EXPECT_TRUE(Launch(kNotes));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayAdded(1)", "onAppLaunched(com.example.notes)"}));
}

class WithoutLaunchService : public LaunchServiceTest {
 protected:
  void Configure(PhoneOptions& options) override { options.launchService = false; }
};

TEST_F(WithoutLaunchService, NothingLaunches) {
  EXPECT_FALSE(m_Manager.Call<bool>("isServiceInstalled"));
  EXPECT_FALSE(Launch(kNotes));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(LaunchServiceTest, AppsAnswerTouchesAndBackClosesThemFromTheirRootScreen) {
  ASSERT_TRUE(Launch(kPaint));
  ASSERT_TRUE(Launch(kSettings));
  NewReports();
  EXPECT_EQ(PixelAt(1, 540, 960), kWhite);
  Tap(1, 540, 960);
  EXPECT_NE(PixelAt(1, 540, 960), kWhite) << "the paint app marks the touch";
  EXPECT_EQ(PixelAt(1, 100, 100), kWhite);
  // A stroke inks the way between its points; the log has its press and lift, not its moves.
  const std::size_t logged = phone().Log().Lines().size();
  m_Manager.Call("touch", 1, 100, 1500, SimulatedApp::kActionDown);
  m_Manager.Call("touch", 1, 900, 1500, SimulatedApp::kActionMove);
  m_Manager.Call("touch", 1, 900, 1500, SimulatedApp::kActionUp);
  EXPECT_NE(PixelAt(1, 500, 1500), kWhite);
  EXPECT_EQ(phone().Log().LinesFrom(logged),
            (std::vector<std::string>{"I/LaunchService: touch down at 100,1500 on display 1 of com.example.puzzle",
                                      "I/LaunchService: touch up at 900,1500 on display 1 of com.example.puzzle"}));

  // The list scrolls; a tap opens a row, and back returns to the list before it closes the app.
  const auto list = Picture(2);
  m_Manager.Call("scroll", 2, 0.0f, 3.0f);
  const auto scrolled = Picture(2);
  EXPECT_NE(scrolled, list);
  Tap(2, 500, 500);
  EXPECT_NE(Picture(2), scrolled) << "a row's screen";
  m_Manager.Call("pressBackButton", 2);
  EXPECT_EQ(Picture(2), scrolled) << "back on the row's screen returns to the list where it was";
  EXPECT_TRUE(NewReports().empty());
  m_Manager.Call("pressBackButton", 2);
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayRemoved(2)", "onAppClosed(com.android.settings)"}));
  EXPECT_TRUE(m_Manager.Call<JavaObject>("getApp", kSettings).IsNull());

  // Input for a display that is gone is dropped.
  m_Manager.Call("touch", 2, 1, 1, SimulatedApp::kActionDown);
  m_Manager.Call("pressBackButton", 2);
  EXPECT_TRUE(NewReports().empty());
  EXPECT_TRUE(m_Manager.Call<bool>("requestCloseApp", kPaint));
  EXPECT_FALSE(m_Manager.Call<bool>("requestCloseApp", kPaint));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayRemoved(1)", "onAppClosed(com.example.puzzle)"}));
}

TEST_F(LaunchServiceTest, ATurnedDisplayShowsItsAppUpright) {
  ASSERT_TRUE(Launch(kPaint));
  NewReports();
  ASSERT_TRUE(phone().Control().RotateVirtualDisplay(1, 1));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplaySizeChanged(1)"}));
  EXPECT_EQ(m_Manager.Call<JavaObject>("findApp", 1).Call<JavaObject>("getDisplay", 1).Call<std::int32_t>("getRotation"),
            1);
  // Turned a quarter, the app sees a 1920 x 1080 screen; its pixel (x, y) sits at (1079 - y, x) of the
  // 1080 x 1920 picture.
  Tap(1, 300, 100);
  EXPECT_NE(PixelAt(1, 1079 - 100, 300), kWhite);
  EXPECT_EQ(PixelAt(1, 300, 100), kWhite);
  EXPECT_FALSE(phone().Control().RotateVirtualDisplay(1, 4));
  EXPECT_FALSE(phone().Control().RotateVirtualDisplay(9, 1));
}

TEST_F(LaunchServiceTest, SecondDisplaysComeAndGoWithoutTheirApp) {
  ASSERT_TRUE(Launch(kNotes));
  EXPECT_EQ(phone().Control().AddVirtualDisplay("com.example.missing", 800, 600), 0);
  EXPECT_EQ(phone().Control().AddVirtualDisplay(kNotes, 800, 600), 2);
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayAdded(1)", "onAppLaunched(com.example.notes)",
                                                    "onDisplayAdded(2)"}));
  JavaObject app = m_Manager.Call<JavaObject>("findApp", 2);
  EXPECT_EQ(app.Call<std::int32_t>("getMainDisplayId"), 1);
  EXPECT_EQ(app.Call<std::int32_t>("getDisplayCount"), 2);
  EXPECT_EQ(app.Call<JavaObject>("getDisplay", 2).Call<std::int32_t>("getWidth"), 800);

  // Back on the second display's root closes that display only.
  m_Manager.Call("pressBackButton", 2);
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayRemoved(2)"}));
  EXPECT_EQ(app.Call<std::int32_t>("getDisplayCount"), 1);
  EXPECT_EQ(phone().Control().AddVirtualDisplay(kNotes, 800, 600), 3);
  EXPECT_TRUE(phone().Control().RemoveVirtualDisplay(3));
  EXPECT_TRUE(phone().Control().RemoveVirtualDisplay(1)) << "the main display takes its app along";
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayAdded(3)", "onDisplayRemoved(3)", "onDisplayRemoved(1)",
                                                    "onAppClosed(com.example.notes)"}));
  EXPECT_FALSE(phone().Control().RemoveVirtualDisplay(1));
}

TEST_F(LaunchServiceTest, ADisplayTurnedOffShowsBlackAndTakesNoInput) {
  ASSERT_TRUE(Launch(kPaint));
  m_Manager.Call("turnOff", kPaint);
  EXPECT_EQ(PixelAt(1, 10, 10), (Rgba{0, 0, 0, 255}));
  Tap(1, 540, 960);
  m_Manager.Call("turnOn", kPaint);
  EXPECT_EQ(PixelAt(1, 540, 960), kWhite) << "the touch while off reached nothing";
  m_Manager.Call("stopService");
  EXPECT_EQ(NewReports().back(), "onAppClosed(com.example.puzzle)");
  EXPECT_TRUE(phone().Control().VirtualDisplays().empty());
}

TEST_F(LaunchServiceTest, WithoutACallbackReportsGoNowhere) {
  m_Manager.Call("setCallback", nullptr);
  ASSERT_TRUE(Launch(kNotes));
  EXPECT_TRUE(Reports().empty());
  EXPECT_TRUE(phone().Launcher().Callback().IsNull());
}

TEST_F(LaunchServiceTest, ControlLinesDriveTheDisplays) {
  auto& control = phone().Control();
  ASSERT_TRUE(Launch(kNotes));
  struct Case {
    std::string line;
    bool applied;
  } cases[] = {
      {R"({"event":"display_add","package":"com.example.notes","width":800,"height":600})", true},
      {R"({"event":"display_rotate","display":2,"rotation":3})", true},
      {R"({"event":"display_rotate","display":2,"rotation":"one"})", false},
      {R"({"event":"display_remove","display":2})", true},
      {R"({"event":"display_remove","display":2})", false},
      {R"({"event":"launch_fail","package":"com.example.notes"})", true},
      {R"({"event":"app_close","package":"com.example.notes"})", true},
      {R"({"event":"app_close","package":"com.example.notes"})", false},
      {R"({"event":"display_add","package":"com.example.notes","width":800,"height":600})", false},
  };
  for (const auto& c : cases) EXPECT_EQ(control.Apply(c.line), c.applied) << c.line;
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onDisplayAdded(1)", "onAppLaunched(com.example.notes)",
                                                    "onDisplayAdded(2)", "onDisplaySizeChanged(2)",
                                                    "onDisplayRemoved(2)", "onDisplayRemoved(1)",
                                                    "onAppClosed(com.example.notes)"}));
  EXPECT_TRUE(Launch(kNotes));
  EXPECT_EQ(NewReports(), (std::vector<std::string>{"onAppLaunchFailed(com.example.notes)"}));
}

}  // namespace
}  // namespace phone::test
