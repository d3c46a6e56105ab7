// The glasses SDK's Android classes: the phone-screen controller views, the QR-code scanner and the
// permission service.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/BytesObject.h"
#include "phone/app/PhoneScreen.h"

namespace phone {

namespace {

// The buttons as they were when polled. The copy is const, so an object the app keeps does not
// change with later touches; the app polls again for a new state.
struct ButtonStateObject : PhoneObject {
  ButtonStateObject(const JavaClassInfo& cls, std::uint64_t id, ControllerButtons b) : PhoneObject(cls, id), buttons(b) {}
  const ControllerButtons buttons;
};

// Run once per package, since both controller views have a state class of the same shape under
// their own package name. The getters read the object's stored copy and do not ask the screen.
void DefineButtonState(ClassRegistry& r, const std::string& cls) {
  r.Define(cls)
      .Method("GetButtonApp", "()Z", [](JavaCall& c) { return JavaValue(c.Self<ButtonStateObject>().buttons.app); })
      .Method("GetButtonTouch", "()Z", [](JavaCall& c) { return JavaValue(c.Self<ButtonStateObject>().buttons.touch); })
      .Method("GetButtonHome", "()Z", [](JavaCall& c) { return JavaValue(c.Self<ButtonStateObject>().buttons.home); })
      .Method("GetTouchX", "()F", [](JavaCall& c) { return JavaValue(c.Self<ButtonStateObject>().buttons.x); })
      .Method("GetTouchY", "()F", [](JavaCall& c) { return JavaValue(c.Self<ButtonStateObject>().buttons.y); });
}

// The members both controller views share: the polled button state and the debug provider.
void DefineControllerView(JavaClassInfo& view, const std::string& package) {
  // The dotted name is what Make looks the class up by, while the signature below needs the same
  // name with slashes.
  std::string stateClass = package + ".SystemButtonState";
  // Builds the JNI signature from the package: "ai.zelvo.virtualcontroller" gives
  // "()Lai/zelvo/virtualcontroller/SystemButtonState;".
  view.Method("GetSystemButtonState", "()L" + [&] {
    std::string s = stateClass;
    for (char& ch : s)
      if (ch == '.') ch = '/';
    return s;
  }() + ";",
              [stateClass](JavaCall& c) {
                // The lambda holds its own copy of the class name because it is called after this
                // function has returned. Both views poll the same screen state, so they report the
                // same buttons.
                auto buttons = c.phone().Screen().Buttons();
                // Before the first touch the app gets a Java null, not a state with everything
                // released.
                if (!buttons) return JavaValue();
                return JavaValue(c.phone().Make<ButtonStateObject>(stateClass, *buttons));
              });
  std::string provider = package;
  for (char& ch : provider)
    if (ch == '.') ch = '/';
  view.Method("setDebugInfoProvider", "(L" + provider + "/debug/IDebugInfoProvider;)V", [](JavaCall& c) {
    c.phone().Screen().SetDebugInfoProvider(c.Object(0));
    return JavaValue();
  });
}

}  // namespace

void RegisterSdkClasses(ClassRegistry& r) {
  r.Define("ai.zelvo.virtualcontroller.SystemButtonData")
      .Method("getRawData", "()[B", [](JavaCall& c) { return JavaValue(c.Self<BytesObject>().Bytes()); });
  // The SDK's view and the extended one use separate Java types with equal names in two packages,
  // so each type is defined twice. The receiver and provider interfaces get no members here; their
  // names serve in the signatures below.
  for (const char* package : {"ai.zelvo.virtualcontroller", "ai.zelvo.extension.virtualcontroller"}) {
    std::string p = package;
    r.Define(p + ".ISystemButtonDataReceiver");
    r.Define(p + ".debug.IDebugInfoProvider");
    DefineButtonState(r, p + ".SystemButtonState");
  }

  auto& sdkView = r.Define("ai.zelvo.virtualcontroller.VirtualControllerFragment");
  sdkView.StaticMethod("RegistFragment",
                       "(Landroid/app/Activity;Lai/zelvo/virtualcontroller/ISystemButtonDataReceiver;)"
                       "Lai/zelvo/virtualcontroller/VirtualControllerFragment;",
                       [](JavaCall& c) {
                         // Argument 0 is the activity, which is not used; argument 1 is the
                         // receiver. This view takes no theme, so an empty one is passed.
                         return JavaValue(c.phone().Screen().ShowController(PhoneScreen::Controller::Sdk, c.Object(1), ""));
                       });
  DefineControllerView(sdkView, "ai.zelvo.virtualcontroller");

  auto& view = r.Define("ai.zelvo.extension.virtualcontroller.VirtualControllerFragment");
  view.StaticMethod("RegistFragment",
                    "(Landroid/app/Activity;Lai/zelvo/extension/virtualcontroller/ISystemButtonDataReceiver;"
                    "Ljava/lang/String;)Lai/zelvo/extension/virtualcontroller/VirtualControllerFragment;",
                    [](JavaCall& c) {
                      // A null theme string becomes an empty one, as the SDK's view passes.
                      return JavaValue(c.phone().Screen().ShowController(PhoneScreen::Controller::Extended, c.Object(1),
                                                                         c.String(2) ? *c.String(2) : std::string()));
                    })
      .StaticField("Current", "Lai/zelvo/extension/virtualcontroller/VirtualControllerFragment;", [](JavaCall& c) {
        // Asks the screen when called instead of keeping a view from registration time.
        return JavaValue(c.phone().Screen().CurrentController(PhoneScreen::Controller::Extended));
      });
  DefineControllerView(view, "ai.zelvo.extension.virtualcontroller");
  for (const char* name : {"SetPopupEnabled", "Set0DOFEnabled", "Set3DOFEnabled", "Set6DOFEnabled", "SetCaptureEnabled",
                           "SetRecordEnabled", "SetCalibrationEnabled", "SetCastScreenEnabled", "SetTakeBackEnabled"}) {
    // The switch is stored under the Java method's own name, so its state is read back with, for
    // example, Switch("SetCaptureEnabled"). The key is a string copied into the lambda, as the
    // loop variable is gone when the method is called.
    std::string key = name;
    view.Method(name, "(Z)V", [key](JavaCall& c) {
      c.phone().Screen().SetSwitch(key, c.Bool(0));
      return JavaValue();
    });
  }
  // The Java method name doubles as the notice name that MenuNotice is given, so a name changed
  // here must change there too.
  for (const char* name : {"OnSnapShotStart", "OnSnapShotFinished", "OnRecordStart", "OnRecordFinished"}) {
    std::string key = name;
    view.Method(name, "()V", [key](JavaCall& c) {
      c.phone().Log().I("VirtualController", key);
      c.phone().Screen().MenuNotice(key);
      return JavaValue();
    });
  }
  view.Method("OnTrackingModeChanged", "(I)V", [](JavaCall& c) {
    static const char* kModes[] = {"0DoF", "3DoF", "6DoF"};
    int mode = c.Int(0);
    // The mode is passed on as it came, without a range check; the check below concerns the log
    // text alone.
    c.phone().Screen().MenuNotice("OnTrackingModeChanged", mode);
    // Mode 2 logs "tracking mode 6DoF", while a mode outside the table, such as 7, logs "tracking
    // mode 7". The temporary string behind c_str() lives until the whole expression ends, which is
    // after the text has been joined.
    c.phone().Log().I("VirtualController",
                      std::string("tracking mode ") + (mode >= 0 && mode <= 2 ? kModes[mode] : std::to_string(mode).c_str()));
    return JavaValue();
  });

  r.Define("ai.zelvo.qrcode.ScanCallback");
  // Showing the scanner replaces the controller view on the same screen, and argument 1 receives
  // the result.
  r.Define("ai.zelvo.qrcode.ScanFragment")
      .StaticMethod("RegisterFragment", "(Landroid/app/Activity;Lai/zelvo/qrcode/ScanCallback;)Lai/zelvo/qrcode/ScanFragment;",
                    [](JavaCall& c) { return JavaValue(c.phone().Screen().ShowScanner(c.Object(1))); });

  // Defined by name alone: no constructor or method is given to it here.
  r.Define("android.media.projection.MediaProjection");
  r.Define("ai.zelvo.sdk.EngineAndroidPermissions$IPermissionRequestResult");
  r.Define("ai.zelvo.sdk.EngineAndroidPermissions")
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("ai.zelvo.sdk.EngineAndroidPermissions")); })
      .Method("IsPermissionGranted", "(Landroid/app/Activity;Ljava/lang/String;)Z",
              [](JavaCall& c) { return JavaValue(c.phone().Screen().IsGranted(c.RequireString(1, "permission"))); })
      .Method("RequestPermissionAsync",
              "(Landroid/app/Activity;[Ljava/lang/String;Lai/zelvo/sdk/EngineAndroidPermissions$IPermissionRequestResult;)V",
              [](JavaCall& c) {
                // The answer arrives later on another thread, so a missing callback is refused
                // here, on the caller's thread, before a request is made. The callback is argument
                // 2, after the activity and the names.
                if (c.IsNull(2)) throw JavaException::NullPointer("callback == null");
                c.phone().Screen().RequestPermissions(c.StringArray(1), c.Object(2));
                return JavaValue();
              })
      .Method("RequestScreenCaptureAsync",
              "(Landroid/app/Activity;Lai/zelvo/sdk/EngineAndroidPermissions$IPermissionRequestResult;)V", [](JavaCall& c) {
                // There is no list of names in this call, so the callback is argument 1.
                if (c.IsNull(1)) throw JavaException::NullPointer("callback == null");
                c.phone().Screen().RequestScreenCapture(c.Object(1));
                return JavaValue();
              });
}

}  // namespace phone
