#pragma once
// What the phone's screen shows for the glasses SDK: the virtual controller (three buttons and a touch
// area, and the extended view's menu), the QR-code scanner, and the permission dialogs; and the screen's size.
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace imaging {
struct Image;
}

namespace phone {

class Phone;

struct ControllerButtons {
  bool app = false;
  bool touch = false;
  bool home = false;
  float x = 0;
  float y = 0;

  // The 11-byte record: app, touch, home (0 or 1), then x and y as little-endian IEEE-754 floats.
  JavaBytes Serialize() const;
};

// Where the controller view's parts lie on the phone's screen: fractions of its width and height from the
// top left. Pressing the touch area presses the touch button at that point (x, y in -1..1, y up); the touch
// button below it is a press at the area's centre.
struct ControllerLayout {
  struct Box {
    float left, top, right, bottom;
    constexpr bool Contains(float u, float v) const { return u >= left && u < right && v >= top && v < bottom; }
  };
  static constexpr Box kTouchArea{0.06f, 0.05f, 0.94f, 0.76f};
  static constexpr Box kApp{0.06f, 0.81f, 0.34f, 0.95f};
  static constexpr Box kTouch{0.36f, 0.81f, 0.64f, 0.95f};
  static constexpr Box kHome{0.66f, 0.81f, 0.94f, 0.95f};

  // The buttons a finger at (u, v) holds; everything released when it is not down. The extended view's touch
  // area is shorter (its menu is above it).
  static ControllerButtons At(float u, float v, bool down);
  static ControllerButtons At(float u, float v, bool down, const Box& touchArea);
};

// What the extended view shows of the home space: a snapshot or a recording under way and the tracking mode
// (2 = 6DoF, 1 = 3DoF, 0 = 0DoF; -1 before the first notice), as its notices tell it.
struct MenuState {
  bool snapshotting = false;
  bool recording = false;
  int trackingMode = -1;
};

class PhoneScreen {
 public:
  using SizeListener = std::function<void(int width, int height)>;

  // The two controller views: the SDK's own and the application's extended one.
  enum class Controller { Sdk, Extended };

  // How long a finger holds the logo (the debug dialog) or home ("OnHomeLongPressed") for a long press.
  static constexpr std::int64_t kLongPressMs = 800;

  explicit PhoneScreen(Phone& phone);

  // RegistFragment: shows the view and keeps its receiver; answers the view object.
  JavaObject ShowController(Controller kind, JavaObject receiver, std::string theme);
  JavaObject CurrentController(Controller kind) const;
  // The button state last touched, or nothing before the first touch.
  std::optional<ControllerButtons> Buttons() const;
  void SetDebugInfoProvider(JavaObject provider);
  void SetSwitch(const std::string& name, bool on);
  bool Switch(const std::string& name) const;  // true until set otherwise

  // Touches of the phone's screen: the state is polled by the views and pushed to the extended view's
  // receiver (OnUpdate with the button record) on the main thread.
  void Touch(const ControllerButtons& buttons);
  // A finger at (u, v) of the screen (fractions from the top left), down or lifted, called every frame while
  // it is down. An open permission prompt or debug page takes the finger first. On the extended view a finger
  // that comes down on the menu clicks the button it is lifted on (an enabled one: its receiver's call), and a
  // long press of the logo opens the debug dialog. Elsewhere it holds the buttons under it (ControllerLayout),
  // reported as a touch when they changed; home held for a long press also calls "OnHomeLongPressed".
  // On a phone whose screen the app draws itself (PhoneOptions::engineDrawnScreen) the finger, outside the
  // prompts, pages and scanner, is a touch at (u, v) of the whole screen: x, y in -1..1, y up.
  void TouchAt(float u, float v, bool down);
  // The shown controller view as an RGBA32 picture of that size, rows from the bottom: the touch area with the
  // finger's point, and the app, touch and home buttons, lit while held; on the extended view also the logo and
  // the menu (greyed while disabled, lit while running); over it the debug page or the permission prompt.
  void Draw(int width, int height, std::vector<std::uint8_t>& rgba) const;
  // What the phone shows over any picture of its screen: the debug page, the permission prompt and the
  // phone's own dialogs, drawn into rgba (RGBA32 of that size, rows from the bottom).
  void DrawOverlays(int width, int height, std::vector<std::uint8_t>& rgba) const;
  // The clock of long presses, in milliseconds (the steady clock unless a test sets one).
  void SetClock(std::function<std::int64_t()> clock);

  // The screen's size in pixels (Display.getRealSize). A change to another size reaches the listeners on
  // the caller's thread; a size below 1 pixel is refused (false).
  std::pair<int, int> DisplaySize() const;
  bool SetDisplaySize(int width, int height);
  int AddSizeListener(SizeListener listener);
  void RemoveSizeListener(int token);

  // The extended view's notices ("OnSnapShotStart", "OnSnapShotFinished", "OnRecordStart", "OnRecordFinished",
  // "OnTrackingModeChanged" with its mode).
  void MenuNotice(const std::string& name, int value = 0);
  MenuState Menu() const;

  // A menu button of the extended view ("OnClickCapture", ...); false for a name the menu lacks.
  bool PressMenuButton(const std::string& name);
  // The extended view's tracking-mode buttons (2 = 6DoF, 1 = 3DoF, 0 = 0DoF).
  bool ChangeTrackingMode(int mode);
  // The view's debug dialog: asks the provider for its texts (logged and shown as the debug page, which a tap
  // closes) and opens it.
  void OpenDebugDialog();
  // The debug page's texts (the version, then the extra information), or nothing while it is closed.
  std::optional<std::pair<std::string, std::string>> DebugPage() const;

  // The QR-code scanner replaces the controller view until a controller view is shown again. Its camera sees
  // the picture ScanImage chose: the first code read in it after the scanner opens (or the picture changes) is
  // reported as the scan's result. A finger on its back button reports going back.
  JavaObject ShowScanner(JavaObject callback);
  void ScanResult(const std::string& text);
  void ScanBack();
  // The picture (PNG or JPEG file) in front of the scanner's camera; false, with the picture kept, for a file
  // that does not read.
  bool ScanImage(const std::filesystem::path& path);
  bool ScannerShown() const;
  static constexpr ControllerLayout::Box kScanView{0.1f, 0.14f, 0.9f, 0.64f};
  static constexpr ControllerLayout::Box kScanBack{0.3f, 0.78f, 0.7f, 0.88f};

  // Permissions the user has granted, and how the next dialogs are answered: at once as SetAnswers says (the
  // start), or, after AskOnScreen, by the user on a prompt of the screen (Allow or Deny), one request at a time.
  bool IsGranted(const std::string& permission) const;
  void RequestPermissions(const std::vector<std::string>& names, JavaObject callback);
  void RequestScreenCapture(JavaObject callback);
  void SetAnswers(bool grantPermissions, bool grantScreenCapture);
  void AskOnScreen();
  // The prompt's question ("Allow RECORD_AUDIO?"), or nothing while none is open.
  std::optional<std::string> Prompt() const;
  // Where the prompt's buttons lie.
  static constexpr ControllerLayout::Box kPromptDeny{0.12f, 0.52f, 0.48f, 0.60f};
  static constexpr ControllerLayout::Box kPromptAllow{0.52f, 0.52f, 0.88f, 0.60f};

  void Clear();

 private:
  struct PermissionPrompt {
    bool screenCapture = false;
    std::vector<std::string> names;
    JavaObject callback;
  };
  // Answers on a binder thread, as the permission service's callbacks arrive.
  void AnswerPermissions(const std::vector<std::string>& names, const JavaObject& callback, bool grant);
  void AnswerScreenCapture(const JavaObject& callback, bool grant);
  // Under the lock: the finger on the prompt or the debug page; true when one took it.
  bool OverlayTouchLocked(float u, float v, bool down, std::optional<PermissionPrompt>& answered, bool& grant);
  void CallExtended(const std::string& method, JavaArgs args);
  // Reads the camera's picture once per opening of the scanner or per picture.
  void ReadScanView();

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  std::map<Controller, JavaObject> m_Views;
  // The views' receivers; each is pushed every touch (a view registered without one is polled only).
  std::map<Controller, JavaObject> m_Receivers;
  JavaObject m_DebugProvider;
  std::optional<ControllerButtons> m_Buttons;
  std::map<std::string, bool> m_Switches;
  MenuState m_Menu;
  JavaObject m_ScanCallback;
  bool m_ScannerShown = false;
  std::shared_ptr<const imaging::Image> m_ScanView;
  bool m_ScanRead = false;
  std::set<std::string> m_Granted;
  bool m_GrantPermissions = true;
  bool m_GrantScreenCapture = true;
  bool m_AskOnScreen = false;
  std::deque<PermissionPrompt> m_Prompts;
  Controller m_Shown = Controller::Sdk;
  std::optional<std::pair<std::string, std::string>> m_DebugPage;
  std::function<std::int64_t()> m_Clock;
  // The finger: down last frame, the menu button it came down on, when, and whether its long press fired.
  bool m_FingerDown = false;
  std::string m_PressedButton;
  std::int64_t m_PressStart = 0;
  bool m_LongPressFired = false;
  std::int64_t m_HomeStart = -1;
  bool m_HomeLongFired = false;
  int m_Width;
  int m_Height;
  std::map<int, SizeListener> m_SizeListeners;
  int m_NextSizeListener = 1;
};

}  // namespace phone
