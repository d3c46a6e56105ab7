/*
 * Drives the SDK's Java classes the way the app does, while the wearer's side comes in as JSON
 * events through phone().Control(). A RecordingProxy serves as the callback in each test, and its
 * calls are awaited and then read by index, so the order of events within a test fixes those
 * indices. What an event sets stays with the phone: later steps rely on buttons still held and on
 * permission answers given before.
 */
#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"

namespace phone::test {
namespace {

using SdkTest = PhoneTest;

TEST_F(SdkTest, ControllerViewsReportButtonsPolledAndPushed) {
  auto receiver = std::make_shared<RecordingProxy>("ai.zelvo.extension.virtualcontroller.ISystemButtonDataReceiver");
  JavaClass extended("ai.zelvo.extension.virtualcontroller.VirtualControllerFragment");
  JavaObject view = extended.CallStatic<JavaObject>("RegistFragment", Activity(), receiver, "default");
  // The class's static Current must be the very view that was just registered.
  EXPECT_EQ(extended.GetStatic<JavaObject>("Current"), view);
  EXPECT_TRUE(view.Call<JavaObject>("GetSystemButtonState").IsNull());  // nothing touched yet

  phone().Control().Apply(R"({"event":"controller","app":true,"touch":false,"home":true,"x":0.5,"y":-0.25})");
  ASSERT_TRUE(receiver->WaitFor(1));
  auto pushed = receiver->Calls()[0];
  EXPECT_EQ(pushed.method, "OnUpdate");
  EXPECT_TRUE(pushed.onPhoneThread);
  JavaBytes raw = JavaObject(pushed.args[0].AsRef()).Call<JavaBytes>("getRawData");
  // Three flag bytes for app, touch and home, then x and y as little-endian floats: 0.5 is
  // 0x3f000000 and -0.25 is 0xbe800000, each stored lowest byte first.
  EXPECT_EQ(raw, (JavaBytes{1, 0, 1, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x80, 0xbe}));

  JavaObject state = view.Call<JavaObject>("GetSystemButtonState");
  EXPECT_TRUE(state.Call<bool>("GetButtonApp"));
  EXPECT_FALSE(state.Call<bool>("GetButtonTouch"));
  EXPECT_FLOAT_EQ(state.Call<float>("GetTouchY"), -0.25f);

  EXPECT_TRUE(phone().Control().Apply(R"({"event":"controller_button","name":"OnClickCapture"})"));
  // An unknown button name is refused and reaches no receiver, so the next call recorded is still
  // OnClickCapture at index 1.
  EXPECT_FALSE(phone().Control().Apply(R"({"event":"controller_button","name":"OnSelfDestruct"})"));
  ASSERT_TRUE(receiver->WaitFor(2));
  EXPECT_EQ(receiver->Calls()[1].method, "OnClickCapture");

  auto debug = std::make_shared<RecordingProxy>("ai.zelvo.extension.virtualcontroller.debug.IDebugInfoProvider");
  // Answers are looked up when a call arrives, so they have to be set before the debug view is
  // opened; a method without one gets a default JavaValue.
  debug->Answer("getVersion", "ZVSDK version:1.5.12");
  debug->Answer("getExtraInfo", "glasses ok");
  view.Call("setDebugInfoProvider", debug);
  phone().Control().OpenControllerDebug();
  ASSERT_TRUE(debug->WaitFor(3));
  // The open call comes third, after the provider has been questioned. The log line then shows
  // that its getVersion answer was used.
  EXPECT_EQ(debug->Calls()[2].method, "open");
  EXPECT_TRUE(phone().Log().Contains("debug: ZVSDK version:1.5.12"));

  // The SDK's own view takes a receiver without the theme.
  JavaObject sdkView = JavaClass("ai.zelvo.virtualcontroller.VirtualControllerFragment")
                           .CallStatic<JavaObject>("RegistFragment", Activity(),
                                                   std::make_shared<RecordingProxy>("ai.zelvo.virtualcontroller.ISystemButtonDataReceiver"));
  // This view is new, yet it already reports home as pressed from the controller event above. The
  // button state belongs to the phone, not to one view.
  EXPECT_TRUE(sdkView.Call<JavaObject>("GetSystemButtonState").Call<bool>("GetButtonHome"));
  view.Call("SetCaptureEnabled", false);
  // The earlier view still takes calls after another one was registered. Mode 2 is the one logged
  // as 6DoF.
  view.Call("OnTrackingModeChanged", 2);
  EXPECT_TRUE(phone().Log().Contains("tracking mode 6DoF"));
}

TEST_F(SdkTest, ScannerReportsResultsAndBack) {
  auto callback = std::make_shared<RecordingProxy>("ai.zelvo.qrcode.ScanCallback");
  JavaClass("ai.zelvo.qrcode.ScanFragment").CallStatic<JavaObject>("RegisterFragment", Activity(), callback);
  // Sent after the callback is registered. The text and the back press are two events, and their
  // reports must arrive in the same order.
  phone().Control().Apply(R"({"event":"scan","text":"https://example.com/join?room=7"})");
  phone().Control().Apply(R"({"event":"scan","back":true})");
  ASSERT_TRUE(callback->WaitFor(2));
  EXPECT_EQ(callback->Calls()[0].method, "onScanResult");
  EXPECT_EQ(callback->Calls()[0].args[0].AsString(), "https://example.com/join?room=7");
  EXPECT_EQ(callback->Calls()[1].method, "onBackButtonClick");
}

TEST_F(SdkTest, PermissionDialogsAnswerOnAPhoneThread) {
  JavaObject service = JavaObject::New("ai.zelvo.sdk.EngineAndroidPermissions");
  const char* kAudio = "android.permission.RECORD_AUDIO";
  // The starting point for the check after the request: a fresh phone has not granted this
  // permission.
  EXPECT_FALSE(service.Call<bool>("IsPermissionGranted", Activity(), kAudio));
  auto callback = std::make_shared<RecordingProxy>("ai.zelvo.sdk.EngineAndroidPermissions$IPermissionRequestResult");
  service.Call("RequestPermissionAsync", Activity(), std::vector<std::string>{kAudio}, callback);
  ASSERT_TRUE(callback->WaitFor(1));
  EXPECT_EQ(callback->Calls()[0].method, "OnPermissionGranted");
  EXPECT_EQ(callback->Calls()[0].args[0].AsString(), kAudio);
  EXPECT_TRUE(callback->Calls()[0].onPhoneThread);
  EXPECT_TRUE(service.Call<bool>("IsPermissionGranted", Activity(), kAudio));

  // Screen capture answers through the same callback object, so the counts and indices below keep
  // running on from the permission request.
  service.Call("RequestScreenCaptureAsync", Activity(), callback);
  ASSERT_TRUE(callback->WaitFor(2));
  EXPECT_EQ(callback->Calls()[1].method, "OnScreenCaptureGranted");
  EXPECT_EQ(JavaObject(callback->Calls()[1].args[0].AsRef()).ClassName(), "android.media.projection.MediaProjection");

  // Changes the answer to later requests from grant to deny, for permissions and screen capture
  // alike.
  phone().Control().Apply(R"({"event":"permissions","grant":false,"screenCapture":false})");
  // Asks for the camera because audio is already granted by now; a permission not yet held lets
  // the last check show that a denial leaves it so.
  service.Call("RequestPermissionAsync", Activity(), std::vector<std::string>{"android.permission.CAMERA"}, callback);
  service.Call("RequestScreenCaptureAsync", Activity(), callback);
  ASSERT_TRUE(callback->WaitFor(4));
  // Indices 2 and 3 rest on the answers arriving in the order of the two requests.
  EXPECT_EQ(callback->Calls()[2].method, "OnPermissionDenied");
  EXPECT_EQ(callback->Calls()[3].method, "OnScreenCaptureDenied");
  EXPECT_FALSE(service.Call<bool>("IsPermissionGranted", Activity(), "android.permission.CAMERA"));
}

}  // namespace
}  // namespace phone::test
