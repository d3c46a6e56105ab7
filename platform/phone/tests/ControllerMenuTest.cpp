#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/ControllerMenu.h"
#include "phone/app/PhoneScreen.h"

namespace phone::test {
namespace {

constexpr const char* kReceiver = "ai.zelvo.extension.virtualcontroller.ISystemButtonDataReceiver";

// The extended view shown with a recording receiver, on a clock the test moves.
class ControllerMenuTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    phone().Screen().SetClock([this] { return m_Now; });
    m_Receiver = std::make_shared<RecordingProxy>(kReceiver);
    JavaClass("ai.zelvo.extension.virtualcontroller.VirtualControllerFragment")
        .CallStatic<JavaObject>("RegistFragment", Activity(), m_Receiver, "default");
    ASSERT_TRUE(phone().Sync());
    m_CallsAtShow = m_Receiver->Calls().size();
  }

  static std::pair<float, float> Centre(const char* id) {
    for (const MenuButton& button : ControllerMenu::Buttons())
      if (std::string(button.id) == id)
        return {(button.box.left + button.box.right) / 2, (button.box.top + button.box.bottom) / 2};
    ADD_FAILURE() << id;
    return {0, 0};
  }
  void Tap(const char* id) {
    const auto [u, v] = Centre(id);
    phone().Screen().TouchAt(u, v, true);
    phone().Screen().TouchAt(u, v, false);
    ASSERT_TRUE(phone().Sync());
  }
  // Holds the finger at (u, v) for that long, a frame every 100 ms.
  void Hold(float u, float v, std::int64_t ms) {
    for (std::int64_t t = 0; t <= ms; t += 100, m_Now += 100) phone().Screen().TouchAt(u, v, true);
    phone().Screen().TouchAt(u, v, false);
    ASSERT_TRUE(phone().Sync());
  }
  // The receiver's calls since the view was shown, with the tracking mode's argument.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    const auto all = m_Receiver->Calls();
    for (std::size_t i = m_CallsAtShow; i < all.size(); ++i) {
      if (all[i].method == "OnUpdate") continue;
      calls.push_back(all[i].method + (all[i].args.empty() ? "" : " " + std::to_string(all[i].args[0].AsInt())));
    }
    return calls;
  }
  static std::array<std::uint8_t, 3> PixelAt(const std::vector<std::uint8_t>& rgba, int width, int height, float u,
                                             float v) {
    const int x = static_cast<int>(u * static_cast<float>(width));
    const int y = height - 1 - static_cast<int>(v * static_cast<float>(height));
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2]};
  }

  std::int64_t m_Now = 1000;
  std::shared_ptr<RecordingProxy> m_Receiver;
  std::size_t m_CallsAtShow = 0;
};

TEST_F(ControllerMenuTest, AClickCallsItsButtonsReceiverAndDisabledButtonsStayQuiet) {
  const std::pair<const char*, const char*> cases[] = {
      {"Logo", "OnLogoButtonClick"},   {"Capture", "OnClickCapture"},         {"Record", "OnClickRecord"},
      {"6DoF", "ChangeTrackingMode 2"}, {"3DoF", "ChangeTrackingMode 1"},     {"0DoF", "ChangeTrackingMode 0"},
      {"Calibration", "OnClickCalibration"}, {"WindowBack", "OnClickFindWindowBack"},
      {"CastScreen", "OnClickCastScreen"}, {"Scan", "OnClickScan"},          {"ArScan", "OnClickArScan"},
      {"TouchPad", "OnShowTouchPad"},
  };
  std::vector<std::string> expected;
  for (const auto& [id, call] : cases) {
    Tap(id);
    expected.push_back(call);
    EXPECT_EQ(Calls(), expected) << id;
  }
  EXPECT_FALSE(phone().Screen().Buttons().has_value()) << "menu taps are no controller touches";

  phone().Screen().SetSwitch("SetCaptureEnabled", false);
  Tap("Capture");
  phone().Screen().SetSwitch("SetPopupEnabled", false);
  Tap("Scan");
  Tap("6DoF");
  EXPECT_EQ(Calls(), expected) << "disabled";
  Tap("Logo");
  EXPECT_EQ(Calls().back(), "OnLogoButtonClick") << "the logo is never disabled";

  // A finger that comes down on one button and is lifted on another clicks nothing.
  const auto [u0, v0] = Centre("Calibration");
  const auto [u1, v1] = Centre("WindowBack");
  phone().Screen().SetSwitch("SetPopupEnabled", true);
  const std::size_t before = Calls().size();
  phone().Screen().TouchAt(u0, v0, true);
  phone().Screen().TouchAt(u1, v1, false);
  ASSERT_TRUE(phone().Sync());
  EXPECT_EQ(Calls().size(), before);
}

TEST_F(ControllerMenuTest, TheRecordButtonStopsARunningRecording) {
  phone().Screen().MenuNotice("OnRecordStart");
  Tap("Record");
  phone().Screen().MenuNotice("OnRecordFinished");
  Tap("Record");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnClickStopRecord", "OnClickRecord"}));
}

TEST_F(ControllerMenuTest, LongPressesOpenTheDebugPageAndReportHome) {
  auto provider = std::make_shared<RecordingProxy>("ai.zelvo.extension.virtualcontroller.debug.IDebugInfoProvider");
  provider->Answer("getVersion", JavaValue(std::string("ZVSDK version:1.5.12")));
  provider->Answer("getExtraInfo", JavaValue(std::string("7211 IC: ok")));
  phone().Screen().SetDebugInfoProvider(JavaObject(provider));
  const auto [lu, lv] = Centre("Logo");
  Hold(lu, lv, 700);
  EXPECT_FALSE(phone().Screen().DebugPage().has_value()) << "short of a long press: a click";
  EXPECT_EQ(Calls(), std::vector<std::string>{"OnLogoButtonClick"});
  Hold(lu, lv, 900);
  ASSERT_TRUE(phone().Screen().DebugPage().has_value());
  EXPECT_EQ(phone().Screen().DebugPage()->first, "ZVSDK version:1.5.12");
  EXPECT_EQ(phone().Screen().DebugPage()->second, "7211 IC: ok");
  EXPECT_EQ(provider->Calls().back().method, "open");
  EXPECT_EQ(Calls().size(), 1u) << "a long press is no click";
  phone().Screen().TouchAt(0.5f, 0.5f, true);
  phone().Screen().TouchAt(0.5f, 0.5f, false);
  EXPECT_FALSE(phone().Screen().DebugPage().has_value()) << "a tap closes it";
  EXPECT_FALSE(phone().Screen().Buttons().has_value()) << "and touches nothing else";

  Hold(0.8f, 0.9f, 1500);  // home
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnLogoButtonClick", "OnHomeLongPressed"})) << "once per hold";
}

TEST_F(ControllerMenuTest, TheDrawnMenuGreysDisabledButtonsAndLightsRunningOnes) {
  constexpr int kWidth = 540, kHeight = 1200;
  std::vector<std::uint8_t> rgba;
  // Inside the capture button, clear of its label.
  const ControllerLayout::Box box = ControllerMenu::Buttons()[1].box;
  const float u = box.left + 0.004f, v = box.top + 0.004f;
  phone().Screen().Draw(kWidth, kHeight, rgba);
  const auto enabled = PixelAt(rgba, kWidth, kHeight, u, v);
  phone().Screen().MenuNotice("OnSnapShotStart");
  phone().Screen().Draw(kWidth, kHeight, rgba);
  const auto running = PixelAt(rgba, kWidth, kHeight, u, v);
  phone().Screen().SetSwitch("SetCaptureEnabled", false);
  phone().Screen().Draw(kWidth, kHeight, rgba);
  const auto disabled = PixelAt(rgba, kWidth, kHeight, u, v);
  EXPECT_NE(enabled, running);
  EXPECT_NE(enabled, disabled);
  EXPECT_NE(running, disabled);
  // The label is drawn: the button's middle row has pixels of the label's colour.
  int lit = 0;
  const int row = kHeight - 1 - static_cast<int>((box.top + box.bottom) / 2 * kHeight);
  for (int x = static_cast<int>(box.left * kWidth); x < static_cast<int>(box.right * kWidth); ++x)
    lit += rgba[(static_cast<std::size_t>(row) * kWidth + x) * 4] > 80 ? 1 : 0;
  EXPECT_GT(lit, 0);
}

TEST_F(ControllerMenuTest, APromptOnTheScreenAnswersTheRequestWithTheUsersTap) {
  EXPECT_TRUE(phone().Control().Apply(R"({"event":"permissions","ask":true})"));
  JavaObject service = JavaObject::New("ai.zelvo.sdk.EngineAndroidPermissions");
  auto callback = std::make_shared<RecordingProxy>("ai.zelvo.sdk.EngineAndroidPermissions$IPermissionRequestResult");
  service.Call("RequestPermissionAsync", Activity(), std::vector<std::string>{"android.permission.RECORD_AUDIO"}, callback);
  service.Call("RequestScreenCaptureAsync", Activity(), callback);
  EXPECT_EQ(phone().Screen().Prompt(), std::optional<std::string>("Allow RECORD_AUDIO?"));
  phone().Screen().TouchAt(0.5f, 0.9f, true);  // beside the prompt's buttons
  phone().Screen().TouchAt(0.5f, 0.9f, false);
  ASSERT_TRUE(phone().Sync());
  EXPECT_TRUE(callback->Calls().empty());
  EXPECT_FALSE(phone().Screen().Buttons().has_value()) << "the prompt has the finger";

  const auto tap = [&](const ControllerLayout::Box& box) {
    phone().Screen().TouchAt((box.left + box.right) / 2, (box.top + box.bottom) / 2, true);
    phone().Screen().TouchAt((box.left + box.right) / 2, (box.top + box.bottom) / 2, false);
  };
  tap(PhoneScreen::kPromptAllow);
  ASSERT_TRUE(callback->WaitFor(1));
  EXPECT_EQ(callback->Calls()[0].method, "OnPermissionGranted");
  EXPECT_TRUE(phone().Screen().IsGranted("android.permission.RECORD_AUDIO"));
  EXPECT_EQ(phone().Screen().Prompt(), std::optional<std::string>("Start capturing the screen?")) << "the next request";
  tap(PhoneScreen::kPromptDeny);
  ASSERT_TRUE(callback->WaitFor(2));
  EXPECT_EQ(callback->Calls()[1].method, "OnScreenCaptureDenied");
  EXPECT_FALSE(phone().Screen().Prompt().has_value());

  // Preset answers again: no prompt.
  phone().Control().SetPermissionAnswers(false, true);
  service.Call("RequestPermissionAsync", Activity(), std::vector<std::string>{"android.permission.CAMERA"}, callback);
  ASSERT_TRUE(callback->WaitFor(3));
  EXPECT_EQ(callback->Calls()[2].method, "OnPermissionDenied");
}

}  // namespace
}  // namespace phone::test
