#include "phone/app/ControllerMenu.h"

#include <cstring>

namespace phone {

namespace {

// Two rows of six between the logo and the touch area.
constexpr float kLeft = 0.06f, kGap = 0.02f, kColumn = (0.88f - 5 * kGap) / 6;
constexpr ControllerLayout::Box Cell(int row, int column) {
  const float left = kLeft + static_cast<float>(column) * (kColumn + kGap);
  const float top = 0.065f + static_cast<float>(row) * 0.1f;
  return {left, top, left + kColumn, top + 0.09f};
}

}  // namespace

const std::vector<MenuButton>& ControllerMenu::Buttons() {
  static const std::vector<MenuButton> buttons = {
      {"Logo", "DIRUDU", kLogo, nullptr},
      {"Capture", "SHOT", Cell(0, 0), "SetCaptureEnabled"},
      {"Record", "REC", Cell(0, 1), "SetRecordEnabled"},
      {"6DoF", "6DOF", Cell(0, 2), "Set6DOFEnabled"},
      {"3DoF", "3DOF", Cell(0, 3), "Set3DOFEnabled"},
      {"0DoF", "0DOF", Cell(0, 4), "Set0DOFEnabled"},
      {"Calibration", "CALIB", Cell(0, 5), "SetCalibrationEnabled"},
      {"WindowBack", "RECALL", Cell(1, 0), "SetTakeBackEnabled"},
      {"CastScreen", "CAST", Cell(1, 1), "SetCastScreenEnabled"},
      {"Scan", "SCAN", Cell(1, 2), nullptr},
      {"ArScan", "AR", Cell(1, 3), nullptr},
      {"TouchPad", "PAD", Cell(1, 4), nullptr},
  };
  return buttons;
}

const MenuButton* ControllerMenu::At(float u, float v) {
  for (const MenuButton& button : Buttons())
    if (button.box.Contains(u, v)) return &button;
  return nullptr;
}

bool ControllerMenu::Enabled(const MenuButton& button, const std::function<bool(const std::string&)>& switchOn) {
  if (std::strcmp(button.id, "Logo") == 0) return true;
  if (!switchOn("SetPopupEnabled")) return false;
  return button.switchName == nullptr || switchOn(button.switchName);
}

MenuCall ControllerMenu::CallOf(const MenuButton& button, const MenuState& menu) {
  const std::string id = button.id;
  if (id == "Logo") return {"OnLogoButtonClick", {}};
  if (id == "Capture") return {"OnClickCapture", {}};
  if (id == "Record") return {menu.recording ? "OnClickStopRecord" : "OnClickRecord", {}};
  if (id == "6DoF") return {"ChangeTrackingMode", 2};
  if (id == "3DoF") return {"ChangeTrackingMode", 1};
  if (id == "0DoF") return {"ChangeTrackingMode", 0};
  if (id == "Calibration") return {"OnClickCalibration", {}};
  if (id == "WindowBack") return {"OnClickFindWindowBack", {}};
  if (id == "CastScreen") return {"OnClickCastScreen", {}};
  if (id == "Scan") return {"OnClickScan", {}};
  if (id == "ArScan") return {"OnClickArScan", {}};
  return {"OnShowTouchPad", {}};
}

bool ControllerMenu::Active(const MenuButton& button, const MenuState& menu) {
  const std::string id = button.id;
  if (id == "Capture") return menu.snapshotting;
  if (id == "Record") return menu.recording;
  if (id == "6DoF") return menu.trackingMode == 2;
  if (id == "3DoF") return menu.trackingMode == 1;
  if (id == "0DoF") return menu.trackingMode == 0;
  return false;
}

}  // namespace phone
