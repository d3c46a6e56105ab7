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

ControllerButtons ControllerLayout::At(float u, float v, bool down) {
  ControllerButtons buttons;
  if (!down) return buttons;
  if (kTouchArea.Contains(u, v)) {
    buttons.touch = true;
    buttons.x = (u - kTouchArea.left) / (kTouchArea.right - kTouchArea.left) * 2 - 1;
    buttons.y = 1 - (v - kTouchArea.top) / (kTouchArea.bottom - kTouchArea.top) * 2;
  }
  buttons.app = kApp.Contains(u, v);
  buttons.touch = buttons.touch || kTouch.Contains(u, v);
  buttons.home = kHome.Contains(u, v);
  return buttons;
}

PhoneScreen::PhoneScreen(Phone& phone)
    : m_Phone(phone), m_Width(phone.Options().displayWidth), m_Height(phone.Options().displayHeight) {}

JavaObject PhoneScreen::ShowController(Controller kind, JavaObject receiver, std::string theme) {
  const char* cls = kind == Controller::Sdk ? "ai.zelvo.virtualcontroller.VirtualControllerFragment"
                                            : "ai.zelvo.extension.virtualcontroller.VirtualControllerFragment";
  JavaObject view(m_Phone.Make<PhoneObject>(cls));
  {
    std::lock_guard lock(m_Mutex);
    m_Views[kind] = view;
    m_Receivers[kind] = std::move(receiver);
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
  std::vector<JavaObject> receivers;
  {
    std::lock_guard lock(m_Mutex);
    m_Buttons = buttons;
    for (const auto& [kind, receiver] : m_Receivers)
      if (!receiver.IsNull()) receivers.push_back(receiver);
  }
  for (const JavaObject& receiver : receivers) {
    JavaObject data(m_Phone.Make<BytesObject>("ai.zelvo.virtualcontroller.SystemButtonData", buttons.Serialize()));
    m_Phone.MainLooper().Post([this, receiver, data] { m_Phone.CallBack(receiver, "OnUpdate", {data}, "VirtualController"); });
  }
}

void PhoneScreen::TouchAt(float u, float v, bool down) {
  const ControllerButtons buttons = ControllerLayout::At(u, v, down);
  {
    std::lock_guard lock(m_Mutex);
    const ControllerButtons last = m_Buttons.value_or(ControllerButtons{});
    const bool same = last.app == buttons.app && last.touch == buttons.touch && last.home == buttons.home &&
                      last.x == buttons.x && last.y == buttons.y;
    if (same) return;
  }
  Touch(buttons);
}

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

void FillBox(std::vector<std::uint8_t>& rgba, int width, int height, const ControllerLayout::Box& box, Rgb colour) {
  // Rows run from the bottom: the box's top is the picture's upper rows.
  const int x0 = static_cast<int>(box.left * static_cast<float>(width));
  const int x1 = static_cast<int>(box.right * static_cast<float>(width));
  const int y0 = static_cast<int>((1 - box.bottom) * static_cast<float>(height));
  const int y1 = static_cast<int>((1 - box.top) * static_cast<float>(height));
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
      p[3] = 255;
    }
}

}  // namespace

void PhoneScreen::Draw(int width, int height, std::vector<std::uint8_t>& rgba) const {
  const ControllerButtons buttons = Buttons().value_or(ControllerButtons{});
  if (width < 1 || height < 1) {
    rgba.clear();
    return;
  }
  rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  constexpr Rgb kBackground{22, 24, 30}, kArea{48, 54, 66}, kAreaHeld{58, 78, 118}, kButton{64, 70, 84},
      kButtonHeld{84, 140, 228}, kFinger{236, 238, 242};
  FillBox(rgba, width, height, {0, 0, 1, 1}, kBackground);
  FillBox(rgba, width, height, ControllerLayout::kTouchArea, buttons.touch ? kAreaHeld : kArea);
  FillBox(rgba, width, height, ControllerLayout::kApp, buttons.app ? kButtonHeld : kButton);
  FillBox(rgba, width, height, ControllerLayout::kTouch, buttons.touch ? kButtonHeld : kButton);
  FillBox(rgba, width, height, ControllerLayout::kHome, buttons.home ? kButtonHeld : kButton);
  if (!buttons.touch) return;
  const ControllerLayout::Box& area = ControllerLayout::kTouchArea;
  const float u = area.left + (buttons.x + 1) / 2 * (area.right - area.left);
  const float v = area.top + (1 - buttons.y) / 2 * (area.bottom - area.top);
  const float half = 0.02f;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  FillBox(rgba, width, height, {u - half, v - half * aspect, u + half, v + half * aspect}, kFinger);
}

std::pair<int, int> PhoneScreen::DisplaySize() const {
  std::lock_guard lock(m_Mutex);
  return {m_Width, m_Height};
}

bool PhoneScreen::SetDisplaySize(int width, int height) {
  if (width < 1 || height < 1) return false;
  std::vector<SizeListener> listeners;
  {
    std::lock_guard lock(m_Mutex);
    if (width == m_Width && height == m_Height) return true;
    m_Width = width;
    m_Height = height;
    for (const auto& [token, listener] : m_SizeListeners) listeners.push_back(listener);
  }
  m_Phone.Log().I("Display", "display 0 is now " + std::to_string(width) + "x" + std::to_string(height));
  for (const SizeListener& listener : listeners) listener(width, height);
  return true;
}

int PhoneScreen::AddSizeListener(SizeListener listener) {
  std::lock_guard lock(m_Mutex);
  const int token = m_NextSizeListener++;
  m_SizeListeners.emplace(token, std::move(listener));
  return token;
}

void PhoneScreen::RemoveSizeListener(int token) {
  std::lock_guard lock(m_Mutex);
  m_SizeListeners.erase(token);
}

void PhoneScreen::MenuNotice(const std::string& name, int value) {
  std::lock_guard lock(m_Mutex);
  if (name == "OnSnapShotStart") m_Menu.snapshotting = true;
  else if (name == "OnSnapShotFinished") m_Menu.snapshotting = false;
  else if (name == "OnRecordStart") m_Menu.recording = true;
  else if (name == "OnRecordFinished") m_Menu.recording = false;
  else if (name == "OnTrackingModeChanged") m_Menu.trackingMode = value;
}

MenuState PhoneScreen::Menu() const {
  std::lock_guard lock(m_Mutex);
  return m_Menu;
}

bool PhoneScreen::PressMenuButton(const std::string& name) {
  if (std::find(std::begin(kMenuButtons), std::end(kMenuButtons), name) == std::end(kMenuButtons)) return false;
  JavaObject receiver;
  {
    std::lock_guard lock(m_Mutex);
    auto it = m_Receivers.find(Controller::Extended);
    if (it != m_Receivers.end()) receiver = it->second;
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
  m_Receivers.clear();
  m_DebugProvider = JavaObject();
  m_ScanCallback = JavaObject();
  m_Menu = MenuState{};
}

}  // namespace phone
