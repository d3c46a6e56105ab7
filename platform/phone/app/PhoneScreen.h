#pragma once
// What the phone's screen shows for the glasses SDK: the virtual controller (three buttons and a touch
// area, and the extended view's menu), the QR-code scanner, and the permission dialogs.
#include <array>
#include <map>
#include <mutex>
#include <set>
#include <string>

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

class PhoneScreen {
 public:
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
  JavaObject m_Receiver;  // the extended view's receiver (the SDK view is polled only)
  JavaObject m_DebugProvider;
  std::optional<ControllerButtons> m_Buttons;
  std::map<std::string, bool> m_Switches;
  JavaObject m_ScanCallback;
  std::set<std::string> m_Granted;
  bool m_GrantPermissions = true;
  bool m_GrantScreenCapture = true;
};

}  // namespace phone
