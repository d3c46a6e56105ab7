#pragma once
// What the phone's screen shows for the glasses SDK: the virtual controller (three buttons and a touch
// area, and the extended view's menu), the QR-code scanner, and the permission dialogs; and the screen's size.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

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

  // The buttons a finger at (u, v) holds; everything released when it is not down.
  static ControllerButtons At(float u, float v, bool down);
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
  // A finger at (u, v) of the screen (fractions from the top left), down or lifted: the buttons it holds
  // (ControllerLayout), reported as a touch when they changed.
  void TouchAt(float u, float v, bool down);
  // The controller view as an RGBA32 picture of that size, rows from the bottom: the touch area with the
  // finger's point, and the app, touch and home buttons, lit while held.
  void Draw(int width, int height, std::vector<std::uint8_t>& rgba) const;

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
  // The view's debug dialog: asks the provider for its texts (logged) and opens it.
  void OpenDebugDialog();

  JavaObject ShowScanner(JavaObject callback);
  void ScanResult(const std::string& text);
  void ScanBack();

  // Permissions the user has granted, and how the next dialogs are answered.
  bool IsGranted(const std::string& permission) const;
  void RequestPermissions(const std::vector<std::string>& names, JavaObject callback);
  void RequestScreenCapture(JavaObject callback);
  void SetAnswers(bool grantPermissions, bool grantScreenCapture);

  void Clear();

 private:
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
  std::set<std::string> m_Granted;
  bool m_GrantPermissions = true;
  bool m_GrantScreenCapture = true;
  int m_Width;
  int m_Height;
  std::map<int, SizeListener> m_SizeListeners;
  int m_NextSizeListener = 1;
};

}  // namespace phone
