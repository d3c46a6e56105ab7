#pragma once
// The control API: phone events injected by tests and by the simulator (through the JSON-lines control
// file). Each event reaches the receivers the Android side would run for it, on the phone's threads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "phone/app/PackageRegistry.h"
#include "phone/app/PhoneDialogs.h"
#include "phone/app/PhoneScreen.h"
#include "phone/app/RunningApps.h"
#include "phone/app/SystemBridges.h"
#include "phone/app/Telephony.h"
#include "phone/display/LaunchService.h"
#include "phone/web/WebService.h"

namespace phone {

class PhoneControl {
 public:
  virtual ~PhoneControl() = default;

  // The telephony state of the line: ringing (an incoming call), off-hook (answered or dialling), idle.
  virtual void SetCallState(const std::string& number, CallState state, std::optional<std::int64_t> timeMs = {}) = 0;
  virtual void ReceiveMessage(const std::string& from, const std::string& body) = 0;
  virtual void InstallPackage(const PackageRecord& package) = 0;
  virtual bool RemovePackage(const std::string& packageName) = 0;
  // A row of the companion application's settings table changed.
  virtual void SetCompanionSetting(const std::string& name, const std::string& value) = 0;
  virtual void SetBatteryLevel(int percent) = 0;
  // The accelerometer's reading in units of g (x, y, z in the phone's axes); it holds until the next one.
  virtual void SetAcceleration(float x, float y, float z) = 0;
  virtual bool SetSystemSetting(const std::string& name, const std::string& value) = 0;
  virtual void PressVolumeKey(bool up) = 0;
  virtual void SetKeyboardShown(bool shown) = 0;
  virtual bool SetLifecycleState(const std::string& state) = 0;
  // The phone's screen: controller touches and menu buttons, its debug dialog, the scanner, and how the
  // next permission dialogs are answered.
  virtual void TouchController(const ControllerButtons& buttons) = 0;
  virtual bool PressControllerButton(const std::string& name) = 0;
  virtual void OpenControllerDebug() = 0;
  // The fingers on the phone's screen as the glasses app's touch gestures read them (the pinch
  // zoom): points in screen pixels from the top left, each held until a later call leaves it out.
  virtual void TouchScreen(const std::vector<std::pair<float, float>>& fingers) = 0;
  virtual void ScanResult(const std::string& text) = 0;
  virtual void ScanBack() = 0;
  virtual void SetPermissionAnswers(bool grantPermissions, bool grantScreenCapture) = 0;
  // The phone's screen changes size (pixels, each at least 1; false otherwise), as when it is folded or turned;
  // the display listeners hear of it.
  virtual bool SetDisplaySize(int width, int height) = 0;
  // The phone's locale list, most preferred first ("en-GB", "zh-Hans-CN"); false, with nothing changed,
  // when a tag does not read. The configuration the activity's resources hand out afterwards has it.
  virtual bool SetLocales(const std::vector<std::string>& languageTags) = 0;
  // How the next uninstall confirmations are answered.
  virtual void SetUninstallAnswer(bool confirm) = 0;
  // Every application start so far: by the application manager, by package or by an intent.
  virtual std::vector<LaunchRecord> Launches() const = 0;
  // The protected-content sessions' calls so far, "start" and "stop", in order.
  virtual std::vector<std::string> ProtectSessionCalls() const = 0;
  // The launch service's apps and displays: an app ends by itself, a display goes (its app ends with its
  // main display), the next start of a package fails, a display turns (0 to 3 quarter turns), a running
  // app opens another display. Each is false (0) for an app or display that is not there.
  virtual bool CloseLaunchedApp(const std::string& packageName) = 0;
  virtual bool RemoveVirtualDisplay(int displayId) = 0;
  virtual void FailNextLaunch(const std::string& packageName) = 0;
  virtual bool RotateVirtualDisplay(int displayId, int rotation) = 0;
  virtual int AddVirtualDisplay(const std::string& packageName, int width, int height) = 0;
  virtual std::vector<VirtualDisplayInfo> VirtualDisplays() const = 0;
  // The system's happenings the Android side passes on: a connectivity change, an MMS, a notification
  // posted or removed (heard only while the notification service runs with access), whether the user
  // gives notification access, and a new swivel state (false on a phone without a swivel screen).
  virtual void ChangeNetwork(const NetworkState& state) = 0;
  virtual void ReceiveMms(const std::string& from) = 0;
  virtual void PostNotification(const std::string& packageName, int id, int badge) = 0;
  virtual void RemoveNotification(const std::string& packageName, int id) = 0;
  virtual void SetNotificationAccess(bool enabled) = 0;
  virtual bool ChangeSwivel(int state) = 0;
  // A string extra of the intent that launches the application (its "trigger", ...); an empty name
  // is refused (false). The intent made from then on carries it.
  virtual bool SetLaunchExtra(const std::string& name, const std::string& value) = 0;
  // Every broadcast the application sent so far, by action, in order ("ai.zelvo.dirudu.space.CLICK_QUIT", ...).
  virtual std::vector<std::string> SentBroadcasts() const = 0;
  // The phone's own dialogs: those shown (the top one last), and the user's answers to the top one: a button
  // (-1 positive, -2 negative, -3 neutral), a list item, the text of its field. False when the top dialog
  // has no such button, item or field.
  virtual std::vector<PhoneDialogInfo> Dialogs() const = 0;
  virtual bool PressDialogButton(int which) = 0;
  virtual bool PickDialogItem(int index) = 0;
  virtual bool TypeDialogText(const std::string& text) = 0;
  // The picture (a PNG or JPEG file) in front of the phone scanner's camera; false for a file that does not read.
  virtual bool ScanImage(const std::string& path) = 0;

  // Applies one line of the control file: a JSON object with "event" and its fields:
  //   {"event":"call","number":"…","state":"ringing"|"offhook"|"idle"}
  //   {"event":"message","from":"…","body":"…"}
  //   {"event":"package_added","package":{packages.json entry}}   {"event":"package_removed","package":"name"}
  //   {"event":"setting","name":…,"value":…}   {"event":"battery","level":87}   {"event":"battery","temperature":45}
  //   {"event":"system_setting","name":"airplane_mode","value":"true"}   ("battery_charging": plugged in)
  //   {"event":"volume_key","key":"up"|"down"}   {"event":"keyboard","shown":true}
  //   {"event":"lifecycle","state":"pause"}
  //   {"event":"controller","app":false,"touch":true,"home":false,"x":0.5,"y":-0.25}
  //   {"event":"controller_button","name":"OnClickCapture"}   {"event":"controller_debug"}
  //   {"event":"scan","text":"…"}   {"event":"scan","back":true}
  //   {"event":"display","width":2400,"height":1080}
  //   {"event":"permissions","grant":true,"screenCapture":false}   {"event":"uninstall_answer","confirm":false}
  //   {"event":"permissions","ask":true}   (the requests wait for Allow or Deny on the phone's screen)
  //   {"event":"locales","locales":["en-GB","fr-FR"]}
  //   {"event":"app_close","package":"…"}   {"event":"display_remove","display":2}
  //   {"event":"launch_fail","package":"…"}   {"event":"display_rotate","display":2,"rotation":1}
  //   {"event":"display_add","package":"…","width":800,"height":600}
  //   {"event":"network","wifiEnabled":true,"wifiConnected":false,"mobileConnected":true}
  //   {"event":"mms","from":"…"}   {"event":"notification","package":"…","id":3,"badge":2}
  //   {"event":"notification_removed","package":"…","id":3}   {"event":"notification_access","enabled":false}
  //   {"event":"swivel","state":4}
  //   {"event":"launch_extra","name":"trigger","value":"…"}
  //   {"event":"dialog_button","which":-1}   {"event":"dialog_item","index":0}   {"event":"dialog_text","text":"…"}
  //   {"event":"web_text","text":"…"}
  //   {"event":"scan_image","path":"code.png"}   (the scanner's camera sees that picture)
  // A malformed line, or one nested deeper than intake::kMaxJsonDepth, is logged and skipped (false).
  // Numbers are clamped to their field's range (a battery level to 0..100) before they are narrowed.
  virtual bool Apply(const std::string& line) = 0;

  // The web display service: the phone keyboard types into the web page touched last (a line break
  // presses Enter; false when no page has the focus); the open pages.
  virtual bool TypeWebText(const std::string& text) = 0;
  virtual std::vector<WebPageInfo> WebPages() const = 0;
};

}  // namespace phone
