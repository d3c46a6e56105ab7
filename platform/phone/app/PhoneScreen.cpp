#include "phone/app/PhoneScreen.h"

#include <algorithm>
#include <cstring>

#include "phone/Phone.h"
#include "phone/android/BytesObject.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {
const char* const kMenuButtons[] = {"OnLogoButtonClick", "OnClickCapture",     "OnClickRecord",  "OnClickStopRecord",
                                    "OnClickFindWindowBack", "OnClickScan",    "OnClickArScan",  "OnClickCastScreen",
                                    "OnClickCalibration", "OnShowTouchPad",    "OnHomeLongPressed"};

void PutFloat(JavaBytes& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}
}  // namespace

JavaBytes ControllerButtons::Serialize() const {
  JavaBytes out{static_cast<std::uint8_t>(app), static_cast<std::uint8_t>(touch), static_cast<std::uint8_t>(home)};
  PutFloat(out, x);
  PutFloat(out, y);
  return out;
}

PhoneScreen::PhoneScreen(Phone& phone) : m_Phone(phone) {}

JavaObject PhoneScreen::ShowController(Controller kind, JavaObject receiver, std::string theme) {
  const char* cls = kind == Controller::Sdk ? "ai.zelvo.virtualcontroller.VirtualControllerFragment"
                                            : "ai.zelvo.extension.virtualcontroller.VirtualControllerFragment";
  JavaObject view(m_Phone.Make<PhoneObject>(cls));
  {
    std::lock_guard lock(m_Mutex);
    m_Views[kind] = view;
    if (kind == Controller::Extended) m_Receiver = std::move(receiver);
  }
  m_Phone.Log().I("VirtualController", std::string("showing ") + cls + (theme.empty() ? "" : " theme " + theme));
  return view;
}

JavaObject PhoneScreen::CurrentController(Controller kind) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Views.find(kind);
  return it == m_Views.end() ? JavaObject() : it->second;
}

std::optional<ControllerButtons> PhoneScreen::Buttons() const {
  std::lock_guard lock(m_Mutex);
  return m_Buttons;
}

void PhoneScreen::SetDebugInfoProvider(JavaObject provider) {
  std::lock_guard lock(m_Mutex);
  m_DebugProvider = std::move(provider);
}

void PhoneScreen::SetSwitch(const std::string& name, bool on) {
  std::lock_guard lock(m_Mutex);
  m_Switches[name] = on;
}

bool PhoneScreen::Switch(const std::string& name) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Switches.find(name);
  return it == m_Switches.end() || it->second;
}

void PhoneScreen::Touch(const ControllerButtons& buttons) {
  JavaObject receiver;
  {
    std::lock_guard lock(m_Mutex);
    m_Buttons = buttons;
    receiver = m_Receiver;
  }
  if (receiver.IsNull()) return;
  JavaObject data(m_Phone.Make<BytesObject>("ai.zelvo.virtualcontroller.SystemButtonData", buttons.Serialize()));
  m_Phone.MainLooper().Post([this, receiver, data] { m_Phone.CallBack(receiver, "OnUpdate", {data}, "VirtualController"); });
}

bool PhoneScreen::PressMenuButton(const std::string& name) {
  if (std::find(std::begin(kMenuButtons), std::end(kMenuButtons), name) == std::end(kMenuButtons)) return false;
  JavaObject receiver;
  {
    std::lock_guard lock(m_Mutex);
    receiver = m_Receiver;
  }
  if (receiver.IsNull()) return false;
  m_Phone.MainLooper().Post([this, receiver, name] { m_Phone.CallBack(receiver, name, {}, "VirtualController"); });
  return true;
}

void PhoneScreen::OpenDebugDialog() {
  JavaObject provider;
  {
    std::lock_guard lock(m_Mutex);
    provider = m_DebugProvider;
  }
  if (provider.IsNull()) return;
  m_Phone.MainLooper().Post([this, provider] {
    try {
      m_Phone.Log().I("VirtualController", "debug: " + provider.Call<std::string>("getVersion"));
      m_Phone.Log().I("VirtualController", "debug: " + provider.Call<std::string>("getExtraInfo"));
      provider.Call("open");
    } catch (const std::exception& e) {
      m_Phone.Log().E("VirtualController", std::string("debug dialog: ") + e.what());
    }
  });
}

JavaObject PhoneScreen::ShowScanner(JavaObject callback) {
  JavaObject view(m_Phone.Make<PhoneObject>("ai.zelvo.qrcode.ScanFragment"));
  std::lock_guard lock(m_Mutex);
  m_ScanCallback = std::move(callback);
  return view;
}

void PhoneScreen::ScanResult(const std::string& text) {
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    callback = m_ScanCallback;
  }
  if (callback.IsNull()) return;
  m_Phone.MainLooper().Post([this, callback, text] { m_Phone.CallBack(callback, "onScanResult", {text}, "ScanFragment"); });
}

void PhoneScreen::ScanBack() {
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    callback = m_ScanCallback;
  }
  if (callback.IsNull()) return;
  m_Phone.MainLooper().Post([this, callback] { m_Phone.CallBack(callback, "onBackButtonClick", {}, "ScanFragment"); });
}

bool PhoneScreen::IsGranted(const std::string& permission) const {
  std::lock_guard lock(m_Mutex);
  return m_Granted.count(permission) > 0;
}

// The dialog answers on a binder thread, as the permission service's callbacks arrive.
void PhoneScreen::RequestPermissions(const std::vector<std::string>& names, JavaObject callback) {
  bool grant;
  {
    std::lock_guard lock(m_Mutex);
    grant = m_GrantPermissions;
    if (grant) m_Granted.insert(names.begin(), names.end());
  }
  m_Phone.BinderLooper().Post([this, names, callback, grant] {
    for (const auto& name : names)
      m_Phone.CallBack(callback, grant ? "OnPermissionGranted" : "OnPermissionDenied", {name}, "EngineAndroidPermissions");
  });
}

void PhoneScreen::RequestScreenCapture(JavaObject callback) {
  bool grant;
  {
    std::lock_guard lock(m_Mutex);
    grant = m_GrantScreenCapture;
  }
  m_Phone.BinderLooper().Post([this, callback, grant] {
    if (grant) {
      JavaObject projection(m_Phone.Make<PhoneObject>("android.media.projection.MediaProjection"));
      m_Phone.CallBack(callback, "OnScreenCaptureGranted", {projection}, "EngineAndroidPermissions");
    } else {
      m_Phone.CallBack(callback, "OnScreenCaptureDenied", {}, "EngineAndroidPermissions");
    }
  });
}

void PhoneScreen::SetAnswers(bool grantPermissions, bool grantScreenCapture) {
  std::lock_guard lock(m_Mutex);
  m_GrantPermissions = grantPermissions;
  m_GrantScreenCapture = grantScreenCapture;
}

void PhoneScreen::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Views.clear();
  m_Receiver = JavaObject();
  m_DebugProvider = JavaObject();
  m_ScanCallback = JavaObject();
}

}  // namespace phone
