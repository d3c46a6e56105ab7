#pragma once

#include "home/shell/statusbar/ShellStatusBarHome.h"
#include "sdk/input/interaction/IPhoneMenuHome.h"

namespace dirudu {

// The phone menu's home: the application-start proxy, the main scene's home centre, the window
// manager, the dialog container, the developer page and the Android toast. Registered by the
// simulator at start-up. Main thread.
class ShellPhoneMenuHome : public IPhoneMenuHome {
public:
    bool MainMenuInitialized() override;
    bool ChangeSlamMode(int mode, bool showTip) override;
    void CollectAllWidgets(bool immediate) override;
    int OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey, const std::string& cancelKey,
                           std::function<void()> onConfirm) override;
    bool IsDialogOpen(int dialogId) override;
    bool OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                  const std::string& titleKey, const std::string& iconPath,
                                  std::function<void()> onClosed) override;
    // At the scene root, a new page each call.
    void OpenDebugSettingPage() override;
    void ShowToast(const std::string& message) override;

private:
    ShellStatusBarHome m_Home;
};

}  // namespace dirudu
