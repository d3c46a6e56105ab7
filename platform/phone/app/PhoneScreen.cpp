/*
 * Keeps the state of the phone's own screen (controller pane and menu, scanner, debug page,
 * permission prompts), paints it into an RGBA buffer and turns finger positions into calls on the
 * app's Java objects. A finger enters through TouchAt, which picks its owner under m_Mutex and
 * acts only after unlocking. The resulting callbacks are posted, to the main looper for controller
 * and scanner events and to the binder looper for permission answers. Draw copies the same state
 * under the lock and paints from the copy. ShowController and ShowScanner register the objects
 * that later events reach; without one the event is dropped.
 */
#include "phone/app/PhoneScreen.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

#include "imaging/BarcodeReader.h"
#include "imaging/ImageCodec.h"
#include "phone/Phone.h"
#include "phone/android/BytesObject.h"
#include "phone/app/ControllerMenu.h"
#include "phone/app/PanePaint.h"
#include "phone/app/PhoneDialogs.h"
#include "phone/app/PixelFont.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {
// The names PressMenuButton accepts; any other is refused before a receiver is looked up.
const char* const kMenuButtons[] = {"OnLogoButtonClick", "OnClickCapture",     "OnClickRecord",  "OnClickStopRecord",
                                    "OnClickFindWindowBack", "OnClickScan",    "OnClickArScan",  "OnClickCastScreen",
                                    "OnClickCalibration", "OnShowTouchPad",    "OnHomeLongPressed"};

// Appends the float's bits lowest byte first, whatever the host's byte order: 1.0f has the bits
// 0x3F800000 and gives 00 00 80 3F.
void PutFloat(JavaBytes& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}
}  // namespace

// Eleven bytes: one each for app, touch and home, then four for x and four for y. Touch builds the
// app's button data object from them, so order and widths are a format, not a detail.
JavaBytes ControllerButtons::Serialize() const {
  JavaBytes out{static_cast<std::uint8_t>(app), static_cast<std::uint8_t>(touch), static_cast<std::uint8_t>(home)};
  PutFloat(out, x);
  PutFloat(out, y);
  return out;
}

ControllerButtons ControllerLayout::At(float u, float v, bool down) { return At(u, v, down, kTouchArea); }

// A lifted finger gives the default state. Inside the touch area x runs from -1 at the left to 1
// at the right, and y from 1 at the top to -1 at the bottom, because v grows downwards. A finger a
// quarter in from the left and from the top gives x = 0.25 * 2 - 1 = -0.5 and y = 1 - 0.25 * 2 =
// 0.5.
ControllerButtons ControllerLayout::At(float u, float v, bool down, const Box& touchArea) {
  ControllerButtons buttons;
  if (!down) return buttons;
  if (touchArea.Contains(u, v)) {
    buttons.touch = true;
    buttons.x = (u - touchArea.left) / (touchArea.right - touchArea.left) * 2 - 1;
    buttons.y = 1 - (v - touchArea.top) / (touchArea.bottom - touchArea.top) * 2;
  }
  buttons.app = kApp.Contains(u, v);
  // The touch button reports a touch too, but it does not set x and y; only the touch area does.
  buttons.touch = buttons.touch || kTouch.Contains(u, v);
  buttons.home = kHome.Contains(u, v);
  return buttons;
}

PhoneScreen::PhoneScreen(Phone& phone)
    : m_Phone(phone), m_Width(phone.Options().displayWidth), m_Height(phone.Options().displayHeight) {
  // The steady clock does not jump when the wall clock is set, so long presses are timed
  // correctly.
  m_Clock = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

// TouchAt calls the clock while it holds m_Mutex, so a replacement must not call back into this
// object.
void PhoneScreen::SetClock(std::function<std::int64_t()> clock) {
  std::lock_guard lock(m_Mutex);
  m_Clock = std::move(clock);
}

// View and receiver are kept per kind: showing a kind again replaces both, while the other kind's
// receiver stays registered and still gets the updates of Touch.
JavaObject PhoneScreen::ShowController(Controller kind, JavaObject receiver, std::string theme) {
  const char* cls = kind == Controller::Sdk ? "ai.zelvo.virtualcontroller.VirtualControllerFragment"
                                            : "ai.zelvo.extension.virtualcontroller.VirtualControllerFragment";
  JavaObject view(m_Phone.Make<PhoneObject>(cls));
  {
    std::lock_guard lock(m_Mutex);
    m_Views[kind] = view;
    m_Receivers[kind] = receiver;
    m_Shown = kind;
    m_ScannerShown = false;
    // Forgets a menu press in progress, so that lifting that finger does not click on the newly
    // shown controller.
    m_PressedButton.clear();
  }
  m_Phone.Log().I("VirtualController", std::string("showing ") + cls + (theme.empty() ? "" : " theme " + theme));
  return view;
}

// A null object when this kind has not been shown since the last Clear.
JavaObject PhoneScreen::CurrentController(Controller kind) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Views.find(kind);
  return it == m_Views.end() ? JavaObject() : it->second;
}

// Empty until the first Touch has stored a state.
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

// A switch that was never set counts as on; the menu's lambdas in TouchAt and Draw repeat this
// rule and must change with it.
bool PhoneScreen::Switch(const std::string& name) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Switches.find(name);
  return it == m_Switches.end() || it->second;
}

// Stores the state and sends it to the receivers of both kinds, not just the one on screen. The
// receivers are copied first so that objects are made and tasks posted without the lock.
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
    // The task holds its own serialized data, so the receiver sees the state of this touch even if
    // m_Buttons has moved on by then. It also holds a plain this, so the screen must outlive the
    // queued tasks.
    m_Phone.MainLooper().Post([this, receiver, data] { m_Phone.CallBack(receiver, "OnUpdate", {data}, "VirtualController"); });
  }
}

// Offers the finger in a fixed order: dialogs, prompt or debug page, scanner, the engine's own
// picture, the extended menu, and last the controller pane. The locked part only records what to
// do in locals.
void PhoneScreen::TouchAt(float u, float v, bool down) {
  // The phone's own dialogs lie above everything and take the finger while one is shown.
  if (m_Phone.Dialogs().TouchAt(u, v, down)) return;
  std::optional<PermissionPrompt> answered;
  bool grant = false, openDebug = false, homeLong = false, report = false, scanBack = false;
  std::optional<MenuCall> click;
  ControllerButtons buttons;
  {
    std::lock_guard lock(m_Mutex);
    // True only for the call in which the finger comes down. Buttons that act on the edge are
    // therefore not pressed by a finger that slides onto them.
    const bool edge = down && !m_FingerDown;
    m_FingerDown = down;
    const std::int64_t now = m_Clock();
    if (OverlayTouchLocked(u, v, edge, answered, grant)) {
      // The prompt or the page has the finger.
    } else if (m_ScannerShown) {
      scanBack = edge && kScanBack.Contains(u, v);
    } else if (m_Phone.Options().engineDrawnScreen) {
      // The app reads the finger wherever it is on its own picture: -1..1 over the whole screen, y up.
      buttons.touch = down;
      // A finger outside the picture is held at its border: u = 1.2 gives x = 1. Once lifted, x
      // and y go back to their defaults.
      if (down) {
        buttons.x = std::clamp(u, 0.0f, 1.0f) * 2 - 1;
        buttons.y = 1 - std::clamp(v, 0.0f, 1.0f) * 2;
      }
      // Before any report the comparison is with the released state, so a finger that is up from
      // the start sends nothing, and neither does one that rests without moving.
      const ControllerButtons last = m_Buttons.value_or(ControllerButtons{});
      report = !(last.touch == buttons.touch && last.x == buttons.x && last.y == buttons.y);
    } else if (m_Shown == Controller::Extended &&
               (edge ? ControllerMenu::At(u, v) != nullptr : !m_PressedButton.empty())) {
      // The menu takes a finger that comes down on one of its buttons and keeps it until release,
      // even when it slides off, because m_PressedButton stays set. A finger that came down
      // elsewhere never presses a menu button.
      if (edge) {
        m_PressedButton = ControllerMenu::At(u, v)->id;
        m_PressStart = now;
        m_LongPressFired = false;
      } else if (down) {
        // Fires while the finger is still down, and once per press. Time is looked at only when
        // TouchAt is called, so a resting finger must be reported repeatedly for the long press to
        // be noticed.
        if (m_PressedButton == "Logo" && !m_LongPressFired && now - m_PressStart >= kLongPressMs) {
          m_LongPressFired = true;
          openDebug = true;
        }
      } else {
        const MenuButton* button = ControllerMenu::At(u, v);
        // Looks into m_Switches directly because m_Mutex is already held here and Switch() would
        // lock it again.
        const auto switchOn = [this](const std::string& name) {
          auto it = m_Switches.find(name);
          return it == m_Switches.end() || it->second;
        };
        // A click needs the release over the button that was pressed, no long press in between,
        // and a button that is enabled at the moment of release. Sliding off and lifting cancels
        // it.
        if (button && m_PressedButton == button->id && !m_LongPressFired && ControllerMenu::Enabled(*button, switchOn))
          click = ControllerMenu::CallOf(*button, m_Menu);
        m_PressedButton.clear();
      }
    } else {
      const bool extended = m_Shown == Controller::Extended;
      buttons = ControllerLayout::At(u, v, down, extended ? ControllerMenu::kTouchArea : ControllerLayout::kTouchArea);
      // m_HomeStart is -1 while home is not held. The first call on the button stores the time,
      // and leaving the button starts the count afresh.
      if (!buttons.home) {
        m_HomeStart = -1;
      } else if (m_HomeStart < 0) {
        m_HomeStart = now;
        m_HomeLongFired = false;
      } else if (!m_HomeLongFired && now - m_HomeStart >= kLongPressMs) {
        m_HomeLongFired = true;
        // The long press is marked as fired for either controller, but only the extended one is
        // told.
        homeLong = extended;
      }
      const ControllerButtons last = m_Buttons.value_or(ControllerButtons{});
      report = !(last.app == buttons.app && last.touch == buttons.touch && last.home == buttons.home &&
                 last.x == buttons.x && last.y == buttons.y);
    }
  }
  // From here on the lock is released, which the calls below need: they lock m_Mutex themselves.
  if (answered) {
    if (answered->screenCapture)
      AnswerScreenCapture(answered->callback, grant);
    else
      AnswerPermissions(answered->names, answered->callback, grant);
  }
  if (openDebug) OpenDebugDialog();
  // A button without a mode calls its method with no arguments, rather than with a zero.
  if (click) CallExtended(click->method, click->mode ? JavaArgs{JavaValue(static_cast<std::int32_t>(*click->mode))} : JavaArgs{});
  if (homeLong) CallExtended("OnHomeLongPressed", {});
  if (report) Touch(buttons);
  if (scanBack) ScanBack();
}

// Runs with m_Mutex held by the caller, and its down is TouchAt's edge, not the plain finger
// state. True means an overlay owns the finger, even if nothing was pressed.
bool PhoneScreen::OverlayTouchLocked(float u, float v, bool down, std::optional<PermissionPrompt>& answered,
                                     bool& grant) {
  if (!m_Prompts.empty()) {
    // Only the oldest prompt can be answered; the next one comes up once it is popped. A touch
    // beside both buttons is swallowed and the prompt stays.
    if (down && (kPromptAllow.Contains(u, v) || kPromptDeny.Contains(u, v))) {
      grant = kPromptAllow.Contains(u, v);
      answered = std::move(m_Prompts.front());
      m_Prompts.pop_front();
    }
    return true;
  }
  if (m_DebugPage) {
    // A tap anywhere closes the page, not only one on its panel.
    if (down) m_DebugPage.reset();
    return true;
  }
  return false;
}

// Posts a call to the extended controller's receiver and silently does nothing without one.
// Callers that must report this, such as PressMenuButton, check for the receiver first.
void PhoneScreen::CallExtended(const std::string& method, JavaArgs args) {
  JavaObject receiver;
  {
    std::lock_guard lock(m_Mutex);
    auto it = m_Receivers.find(Controller::Extended);
    if (it != m_Receivers.end()) receiver = it->second;
  }
  if (receiver.IsNull()) return;
  m_Phone.MainLooper().Post([this, receiver, method, args = std::move(args)] {
    m_Phone.CallBack(receiver, method, args, "VirtualController");
  });
}

namespace {

using Rgb = PaneColour;

// The largest scale at which `columns` characters fit the box.
int ScaleFor(int width, int height, const ControllerLayout::Box& box, int columns) {
  const float boxWidth = (box.right - box.left) * static_cast<float>(width);
  const float boxHeight = (box.bottom - box.top) * static_cast<float>(height);
  // The text may fill 85% of the box's width and 60% of its height, and the tighter limit decides.
  // The cast rounds down to a whole scale; the minimum of 1 means that text can still overrun a
  // very small box. columns must not be 0, as it is a divisor.
  return std::max(1, static_cast<int>(std::min(boxWidth * 0.85f / static_cast<float>(columns * PixelFont::kAdvance),
                                               boxHeight * 0.6f / PixelFont::kGlyphHeight)));
}

// Centred in the box; scale 0 is the largest that fits the text.
void LabelIn(std::vector<std::uint8_t>& rgba, int width, int height, const ControllerLayout::Box& box,
             const std::string& text, Rgb colour, int scale = 0) {
  const float boxWidth = (box.right - box.left) * static_cast<float>(width);
  const float boxHeight = (box.bottom - box.top) * static_cast<float>(height);
  // An empty text counts as one column, which keeps the divisor in ScaleFor above zero.
  if (scale < 1) scale = ScaleFor(width, height, box, std::max<int>(1, static_cast<int>(text.size())));
  const int x = static_cast<int>(box.left * static_cast<float>(width) + (boxWidth - PixelFont::Width(text, scale)) / 2);
  const int y = static_cast<int>(box.top * static_cast<float>(height) + (boxHeight - PixelFont::kGlyphHeight * scale) / 2);
  PixelFont::Draw(rgba, width, height, x, y, scale, text, {colour.r, colour.g, colour.b});
}

// "Allow RECORD_AUDIO?": the permissions without Android's prefix.
std::string QuestionOf(bool screenCapture, const std::vector<std::string>& names) {
  // A screen capture prompt carries no names, so it has a fixed question.
  if (screenCapture) return "Start capturing the screen?";
  std::string question = "Allow ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string name = names[i];
    const std::string prefix = "android.permission.";
    // rfind from position 0 matches only at the very start, so android.permission.CAMERA becomes
    // CAMERA and a name with another prefix is shown whole.
    if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
    // Two names read as "Allow CAMERA, RECORD_AUDIO?".
    question += (i ? ", " : "") + name;
  }
  return question + "?";
}

constexpr Rgb kBackground{22, 24, 30}, kArea{48, 54, 66}, kAreaHeld{58, 78, 118}, kButton{64, 70, 84},
    kButtonHeld{84, 140, 228}, kFinger{236, 238, 242}, kDisabled{38, 40, 46}, kDisabledText{92, 94, 100},
    kActive{52, 140, 104}, kPanel{12, 14, 18}, kPanelEdge{84, 140, 228};

// The scanner: its camera's picture in the view box (nearest pixels; rows of the picture from the top) and the
// back button.
void DrawScanner(std::vector<std::uint8_t>& rgba, int width, int height, const imaging::Image* view) {
  FillPaneBox(rgba, width, height, {0, 0, 1, 1}, kPanel);
  LabelIn(rgba, width, height, {0.1f, 0.04f, 0.9f, 0.1f}, "SCAN QR CODE", kFinger);
  const ControllerLayout::Box& box = PhoneScreen::kScanView;
  // The frame is a slightly larger box painted first; the view box then covers all but its rim.
  FillPaneBox(rgba, width, height, {box.left - 0.01f, box.top - 0.005f, box.right + 0.01f, box.bottom + 0.005f}, kPanelEdge);
  FillPaneBox(rgba, width, height, box, kBackground);
  if (view && view->IsValid() && view->width > 0 && view->height > 0) {
    const int x0 = static_cast<int>(box.left * static_cast<float>(width));
    const int x1 = static_cast<int>(box.right * static_cast<float>(width));
    const int top = static_cast<int>(box.top * static_cast<float>(height));
    const int bottom = static_cast<int>(box.bottom * static_cast<float>(height));
    for (int row = top; row < bottom && row < height; ++row) {
      // Scales by integer division: in a view 200 rows high, row 51 of a 100 row picture comes
      // from 51 * 100 / 200 = 25.
      const int sy = (row - top) * view->height / std::max(1, bottom - top);
      for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
        const int sx = (x - x0) * view->width / std::max(1, x1 - x0);
        const std::uint8_t* source = view->pixels.data() + (static_cast<std::size_t>(sy) * view->width + sx) * view->channels;
        // The buffer's rows start at the bottom while row counts from the top, so row 0 lands in
        // the last row of the buffer.
        std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(height - 1 - row) * width + x) * 4;
        p[0] = source[0];
        // With fewer than three channels the first one is repeated, which shows as grey.
        p[1] = view->channels >= 3 ? source[1] : source[0];
        p[2] = view->channels >= 3 ? source[2] : source[0];
        p[3] = 255;
      }
    }
  } else {
    LabelIn(rgba, width, height, box, "NO PICTURE", kDisabledText);
  }
  FillPaneBox(rgba, width, height, PhoneScreen::kScanBack, kButton);
  LabelIn(rgba, width, height, PhoneScreen::kScanBack, "BACK", kFinger);
}

}  // namespace

void PhoneScreen::Draw(int width, int height, std::vector<std::uint8_t>& rgba) const {
  ControllerButtons buttons;
  Controller shown;
  std::map<std::string, bool> switches;
  MenuState menu;
  std::string pressed;
  bool scanner = false;
  std::shared_ptr<const imaging::Image> scanView;
  {
    // Copies everything under one lock, so that the frame shows a single moment and painting does
    // not hold up touches. The shared pointer keeps the scanner's picture alive if ScanImage
    // replaces it meanwhile.
    std::lock_guard lock(m_Mutex);
    scanner = m_ScannerShown;
    scanView = m_ScanView;
    buttons = m_Buttons.value_or(ControllerButtons{});
    shown = m_Shown;
    switches = m_Switches;
    menu = m_Menu;
    pressed = m_PressedButton;
  }
  // A size without pixels answers with an empty buffer instead of leaving the caller's old picture
  // in it.
  if (width < 1 || height < 1) {
    rgba.clear();
    return;
  }
  rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  if (scanner) {
    DrawScanner(rgba, width, height, scanView.get());
    return;
  }
  const bool extended = shown == Controller::Extended;
  const ControllerLayout::Box& area = extended ? ControllerMenu::kTouchArea : ControllerLayout::kTouchArea;
  FillPaneBox(rgba, width, height, {0, 0, 1, 1}, kBackground);
  FillPaneBox(rgba, width, height, area, buttons.touch ? kAreaHeld : kArea);
  FillPaneBox(rgba, width, height, ControllerLayout::kApp, buttons.app ? kButtonHeld : kButton);
  FillPaneBox(rgba, width, height, ControllerLayout::kTouch, buttons.touch ? kButtonHeld : kButton);
  FillPaneBox(rgba, width, height, ControllerLayout::kHome, buttons.home ? kButtonHeld : kButton);
  // One scale for the three labels, so they look alike. Six columns leave some room around the
  // longest, TOUCH, which has five.
  const int buttonScale = ScaleFor(width, height, ControllerLayout::kApp, 6);
  LabelIn(rgba, width, height, ControllerLayout::kApp, "APP", kFinger, buttonScale);
  LabelIn(rgba, width, height, ControllerLayout::kTouch, "TOUCH", kFinger, buttonScale);
  LabelIn(rgba, width, height, ControllerLayout::kHome, "HOME", kFinger, buttonScale);
  if (buttons.touch) {
    // The inverse of the mapping in ControllerLayout::At: x = -0.5 gives (-0.5 + 1) / 2 = 0.25, a
    // quarter in from the left.
    const float u = area.left + (buttons.x + 1) / 2 * (area.right - area.left);
    const float v = area.top + (1 - buttons.y) / 2 * (area.bottom - area.top);
    const float half = 0.02f;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // u and v are fractions of different lengths, so the height is multiplied by the aspect to
    // make the marker square: at 1080x1920 it reaches 21.6 pixels from its centre both ways.
    FillPaneBox(rgba, width, height, {u - half, v - half * aspect, u + half, v + half * aspect}, kFinger);
  }
  if (extended) {
    const auto switchOn = [&switches](const std::string& name) {
      auto it = switches.find(name);
      return it == switches.end() || it->second;
    };
    // One size for every menu label: the longest fits its button.
    const int menuScale = ScaleFor(width, height, ControllerMenu::Buttons()[1].box, 6);
    for (const MenuButton& button : ControllerMenu::Buttons()) {
      const bool enabled = ControllerMenu::Enabled(button, switchOn);
      // The first match wins: a disabled button never looks held or active, and a held one shows
      // as held even while its mode is active.
      const Rgb fill = !enabled                                 ? kDisabled
                       : pressed == button.id                   ? kButtonHeld
                       : ControllerMenu::Active(button, menu)   ? kActive
                                                                : kButton;
      FillPaneBox(rgba, width, height, button.box, fill);
      const std::string label = std::string(button.id) == "Record" && menu.recording ? "STOP" : button.label;
      // Logo is sized to its own text by scale 0, outside the menu's common scale.
      LabelIn(rgba, width, height, button.box, label, enabled ? kFinger : kDisabledText,
              std::string(button.id) == "Logo" ? 0 : menuScale);
    }
  }
  DrawOverlays(width, height, rgba);
}

// Paints over a picture that is already in the buffer and clears nothing beneath. Only the front
// prompt is copied, as it is the only one that can be answered.
void PhoneScreen::DrawOverlays(int width, int height, std::vector<std::uint8_t>& rgba) const {
  std::optional<std::pair<std::string, std::string>> debugPage;
  std::optional<PermissionPrompt> prompt;
  {
    std::lock_guard lock(m_Mutex);
    debugPage = m_DebugPage;
    if (!m_Prompts.empty()) prompt = m_Prompts.front();
  }
  // A buffer that does not match the given size is left untouched, since painting by that size
  // would write outside it.
  if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return;
  // The debug page, then the permission prompt above everything.
  const int scale = std::max(1, width / 180);
  if (debugPage) {
    const ControllerLayout::Box panel{0.04f, 0.18f, 0.96f, 0.82f};
    FillPaneBox(rgba, width, height, {panel.left - 0.005f, panel.top - 0.003f, panel.right + 0.005f, panel.bottom + 0.003f},
            kPanelEdge);
    FillPaneBox(rgba, width, height, panel, kPanel);
    const int left = static_cast<int>(panel.left * static_cast<float>(width)) + 4 * scale;
    // The characters that fit the panel's width, less two for the margins. At least 8 are kept, so
    // a narrow screen does not bring the count down to zero or below.
    const std::size_t columns = static_cast<std::size_t>(
        std::max(8, static_cast<int>((panel.right - panel.left) * static_cast<float>(width)) / (PixelFont::kAdvance * scale) - 2));
    const std::string text = "DEBUG\n\n" + WrapPaneText(debugPage->first, columns) + "\n\n" + WrapPaneText(debugPage->second, columns) +
                             "\n\nTAP TO CLOSE";
    PixelFont::Draw(rgba, width, height, left, static_cast<int>(panel.top * static_cast<float>(height)) + 4 * scale, scale,
                    text, {kFinger.r, kFinger.g, kFinger.b});
  }
  if (prompt) {
    const ControllerLayout::Box panel{0.08f, 0.35f, 0.92f, 0.62f};
    FillPaneBox(rgba, width, height, {panel.left - 0.005f, panel.top - 0.003f, panel.right + 0.005f, panel.bottom + 0.003f},
            kPanelEdge);
    FillPaneBox(rgba, width, height, panel, kPanel);
    const std::size_t columns = static_cast<std::size_t>(
        std::max(8, static_cast<int>((panel.right - panel.left) * static_cast<float>(width)) / (PixelFont::kAdvance * scale) - 2));
    PixelFont::Draw(rgba, width, height, static_cast<int>(panel.left * static_cast<float>(width)) + 4 * scale,
                    static_cast<int>(panel.top * static_cast<float>(height)) + 4 * scale, scale,
                    WrapPaneText(QuestionOf(prompt->screenCapture, prompt->names), columns), {kFinger.r, kFinger.g, kFinger.b});
    // Both buttons use the boxes that OverlayTouchLocked tests, so what is painted and what reacts
    // stay together.
    FillPaneBox(rgba, width, height, kPromptDeny, kButton);
    FillPaneBox(rgba, width, height, kPromptAllow, kButtonHeld);
    LabelIn(rgba, width, height, kPromptDeny, "DENY", kFinger);
    LabelIn(rgba, width, height, kPromptAllow, "ALLOW", kFinger);
  }
  // Drawn last and so on top, which agrees with TouchAt, where the dialogs get the finger first.
  m_Phone.Dialogs().Draw(width, height, rgba);
}

std::pair<int, int> PhoneScreen::DisplaySize() const {
  std::lock_guard lock(m_Mutex);
  return {m_Width, m_Height};
}

// False only for a size below 1x1. Setting the size it already has succeeds without a log line or
// a call to the listeners.
bool PhoneScreen::SetDisplaySize(int width, int height) {
  if (width < 1 || height < 1) return false;
  std::vector<SizeListener> listeners;
  {
    std::lock_guard lock(m_Mutex);
    if (width == m_Width && height == m_Height) return true;
    m_Width = width;
    m_Height = height;
    // The listeners are copied and called after unlocking, so they may ask for the size or add and
    // remove listeners. One that is removed during the change can still receive this call.
    for (const auto& [token, listener] : m_SizeListeners) listeners.push_back(listener);
  }
  m_Phone.Log().I("Display", "display 0 is now " + std::to_string(width) + "x" + std::to_string(height));
  for (const SizeListener& listener : listeners) listener(width, height);
  return true;
}

int PhoneScreen::AddSizeListener(SizeListener listener) {
  std::lock_guard lock(m_Mutex);
  // Tokens count up, so the token of a removed listener does not come to name a newer one.
  const int token = m_NextSizeListener++;
  m_SizeListeners.emplace(token, std::move(listener));
  return token;
}

void PhoneScreen::RemoveSizeListener(int token) {
  std::lock_guard lock(m_Mutex);
  m_SizeListeners.erase(token);
}

// Follows the app's notices so that the menu's colours, the STOP label and the call chosen on a
// click match what the app is doing. value matters only for the tracking mode; other names are
// ignored.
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

// True means that the call was posted, not that the method has run or succeeded. Unlike a finger
// on the menu, this does not look at the switches or at the menu's state.
bool PhoneScreen::PressMenuButton(const std::string& name) {
  // Comparing a C string with a std::string compares their text, not their addresses.
  if (std::find(std::begin(kMenuButtons), std::end(kMenuButtons), name) == std::end(kMenuButtons)) return false;
  {
    std::lock_guard lock(m_Mutex);
    auto it = m_Receivers.find(Controller::Extended);
    if (it == m_Receivers.end() || it->second.IsNull()) return false;
  }
  // CallExtended looks the receiver up again under its own lock, so the check above must have
  // released it.
  CallExtended(name, {});
  return true;
}

bool PhoneScreen::ChangeTrackingMode(int mode) {
  {
    std::lock_guard lock(m_Mutex);
    auto it = m_Receivers.find(Controller::Extended);
    if (it == m_Receivers.end() || it->second.IsNull()) return false;
  }
  CallExtended("ChangeTrackingMode", {JavaValue(static_cast<std::int32_t>(mode))});
  return true;
}

std::optional<std::pair<std::string, std::string>> PhoneScreen::DebugPage() const {
  std::lock_guard lock(m_Mutex);
  return m_DebugPage;
}

// The provider is asked on the main looper, so the page appears some time after this returns.
// Without a provider nothing happens.
void PhoneScreen::OpenDebugDialog() {
  JavaObject provider;
  {
    std::lock_guard lock(m_Mutex);
    provider = m_DebugProvider;
  }
  if (provider.IsNull()) return;
  m_Phone.MainLooper().Post([this, provider] {
    try {
      const std::string version = provider.Call<std::string>("getVersion");
      const std::string extra = provider.Call<std::string>("getExtraInfo");
      m_Phone.Log().I("VirtualController", "debug: " + version);
      m_Phone.Log().I("VirtualController", "debug: " + extra);
      {
        // Locked only for storing the page, because the provider's methods are app code that may
        // call back into the screen. If either text fails to arrive, the catch logs it and no page
        // opens.
        std::lock_guard lock(m_Mutex);
        m_DebugPage.emplace(version, extra);
      }
      provider.Call("open");
    } catch (const std::exception& e) {
      m_Phone.Log().E("VirtualController", std::string("debug dialog: ") + e.what());
    }
  });
}

JavaObject PhoneScreen::ShowScanner(JavaObject callback) {
  JavaObject view(m_Phone.Make<PhoneObject>("ai.zelvo.qrcode.ScanFragment"));
  {
    std::lock_guard lock(m_Mutex);
    m_ScanCallback = std::move(callback);
    m_ScannerShown = true;
    // Lets a picture that is already in view be read again for the new callback.
    m_ScanRead = false;
    m_PressedButton.clear();
  }
  m_Phone.Log().I("ScanFragment", "showing the scanner");
  // Runs after the block has released the lock, since it locks for itself. With no picture in view
  // yet it does nothing.
  ReadScanView();
  return view;
}

bool PhoneScreen::ScannerShown() const {
  std::lock_guard lock(m_Mutex);
  return m_ScannerShown;
}

// Puts a picture in front of the scanner. It may be called before the scanner is shown: the
// picture is kept and read by ShowScanner. True means that it decoded as a picture, not that a
// code was found in it.
bool PhoneScreen::ScanImage(const std::filesystem::path& path) {
  // A camera picture, not a file of any size.
  constexpr std::uintmax_t kMaxBytes = 32u << 20;
  // With an error code a missing file becomes a logged refusal instead of an exception. The size
  // is checked before reading, so a file above 32 MiB is not loaded.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || !std::filesystem::is_regular_file(path, error) || size > kMaxBytes) {
    m_Phone.Log().W("ScanFragment", "no picture to scan at " + path.string());
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string why;
  std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes, 3, &why);
  if (!image) {
    m_Phone.Log().W("ScanFragment", "the picture " + path.string() + " does not read: " + why);
    return false;
  }
  {
    std::lock_guard lock(m_Mutex);
    // A new image is stored instead of changing the old one, because Draw or ReadScanView may
    // still be using that.
    m_ScanView = std::make_shared<const imaging::Image>(std::move(*image));
    m_ScanRead = false;
  }
  ReadScanView();
  return true;
}

void PhoneScreen::ReadScanView() {
  std::shared_ptr<const imaging::Image> view;
  {
    std::lock_guard lock(m_Mutex);
    if (!m_ScannerShown || m_ScanRead || !m_ScanView) return;
    // Marked before decoding, so that a second call does not report the same picture twice.
    // Decoding itself runs unlocked on the shared picture.
    m_ScanRead = true;
    view = m_ScanView;
  }
  const std::optional<imaging::BarcodeReader::Result> code =
      imaging::BarcodeReader::Decode(view->pixels, view->width, view->height, view->channels);
  if (!code) {
    m_Phone.Log().I("ScanFragment", "no code in view");
    return;
  }
  m_Phone.Log().I("ScanFragment", "read " + code->text);
  ScanResult(code->text);
}

// Reports the text but leaves the scanner on screen; ShowController or Clear takes it away.
void PhoneScreen::ScanResult(const std::string& text) {
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    callback = m_ScanCallback;
  }
  if (callback.IsNull()) return;
  m_Phone.MainLooper().Post([this, callback, text] { m_Phone.CallBack(callback, "onScanResult", {text}, "ScanFragment"); });
}

// Only tells the app that back was pressed; as with a result, the scanner itself stays.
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

// The question of the oldest prompt, the same text that DrawOverlays shows; empty when nothing is
// being asked.
std::optional<std::string> PhoneScreen::Prompt() const {
  std::lock_guard lock(m_Mutex);
  if (m_Prompts.empty()) return std::nullopt;
  return QuestionOf(m_Prompts.front().screenCapture, m_Prompts.front().names);
}

void PhoneScreen::RequestPermissions(const std::vector<std::string>& names, JavaObject callback) {
  bool grant;
  {
    std::lock_guard lock(m_Mutex);
    if (m_AskOnScreen) {
      // Queued until a finger answers it; TouchAt then passes the names and the callback to
      // AnswerPermissions, the same way that a preset answer takes below.
      m_Prompts.push_back({false, names, std::move(callback)});
      return;
    }
    grant = m_GrantPermissions;
  }
  AnswerPermissions(names, callback, grant);
}

// Grants are stored before the callbacks are posted, so IsGranted is already true when the app
// hears of them. A denial does not take back an earlier grant.
void PhoneScreen::AnswerPermissions(const std::vector<std::string>& names, const JavaObject& callback, bool grant) {
  if (grant) {
    std::lock_guard lock(m_Mutex);
    m_Granted.insert(names.begin(), names.end());
  }
  m_Phone.BinderLooper().Post([this, names, callback, grant] {
    // One callback per name, in the order asked; an empty list produces none.
    for (const auto& name : names)
      m_Phone.CallBack(callback, grant ? "OnPermissionGranted" : "OnPermissionDenied", {name}, "EngineAndroidPermissions");
  });
}

void PhoneScreen::RequestScreenCapture(JavaObject callback) {
  bool grant;
  {
    std::lock_guard lock(m_Mutex);
    if (m_AskOnScreen) {
      // The leading true marks a screen capture, which makes TouchAt send the answer to
      // AnswerScreenCapture.
      m_Prompts.push_back({true, {}, std::move(callback)});
      return;
    }
    grant = m_GrantScreenCapture;
  }
  AnswerScreenCapture(callback, grant);
}

// Nothing is remembered here, unlike with permissions, so each request gets its own answer. The
// projection object is made only for a grant, inside the posted task.
void PhoneScreen::AnswerScreenCapture(const JavaObject& callback, bool grant) {
  m_Phone.BinderLooper().Post([this, callback, grant] {
    if (grant) {
      JavaObject projection(m_Phone.Make<PhoneObject>("android.media.projection.MediaProjection"));
      m_Phone.CallBack(callback, "OnScreenCaptureGranted", {projection}, "EngineAndroidPermissions");
    } else {
      m_Phone.CallBack(callback, "OnScreenCaptureDenied", {}, "EngineAndroidPermissions");
    }
  });
}

// Later requests are answered at once with these values. Prompts that are already queued stay up
// until a finger answers them.
void PhoneScreen::SetAnswers(bool grantPermissions, bool grantScreenCapture) {
  std::lock_guard lock(m_Mutex);
  m_GrantPermissions = grantPermissions;
  m_GrantScreenCapture = grantScreenCapture;
  m_AskOnScreen = false;
}

void PhoneScreen::AskOnScreen() {
  std::lock_guard lock(m_Mutex);
  m_AskOnScreen = true;
}

// Drops the app's objects and returns to the plain controller. Waiting prompts go without an
// answer to their callbacks. Granted permissions, switches, preset answers, size listeners and the
// display size are kept.
void PhoneScreen::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Views.clear();
  m_Receivers.clear();
  m_DebugProvider = JavaObject();
  m_ScanCallback = JavaObject();
  m_ScannerShown = false;
  m_ScanView.reset();
  m_ScanRead = false;
  m_Menu = MenuState{};
  m_Shown = Controller::Sdk;
  m_DebugPage.reset();
  m_Prompts.clear();
  m_PressedButton.clear();
  m_FingerDown = false;
  m_HomeStart = -1;
}

}  // namespace phone
