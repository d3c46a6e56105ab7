#pragma once
// The extended controller view's own parts on the phone's screen: the logo, the menu of buttons above a
// shorter touch area, and how each button is drawn (greyed while its switch is off, lit while its state runs).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "phone/app/PhoneScreen.h"

namespace phone {

struct MenuButton {
  const char* id;
  const char* label;
  ControllerLayout::Box box;
  // The view's switch that enables it ("SetCaptureEnabled"), or none.
  const char* switchName;
};

// A receiver call: the method and, for the tracking modes, its argument.
struct MenuCall {
  std::string method;
  std::optional<int> mode;
};

class ControllerMenu {
 public:
  static constexpr ControllerLayout::Box kLogo{0.06f, 0.015f, 0.40f, 0.055f};
  static constexpr ControllerLayout::Box kTouchArea{0.06f, 0.27f, 0.94f, 0.76f};

  static const std::vector<MenuButton>& Buttons();
  // The button (the logo among them, id "Logo") at (u, v), or none.
  static const MenuButton* At(float u, float v);
  // Enabled: its switch is on and, for everything but the logo, the menu itself is ("SetPopupEnabled").
  static bool Enabled(const MenuButton& button, const std::function<bool(const std::string&)>& switchOn);
  // What a click calls on the receiver: the record button stops a running recording.
  static MenuCall CallOf(const MenuButton& button, const MenuState& menu);
  // A button's state is running: the snapshot, the recording, the current tracking mode.
  static bool Active(const MenuButton& button, const MenuState& menu);
};

}  // namespace phone
