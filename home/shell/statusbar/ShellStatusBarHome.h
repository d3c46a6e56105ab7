#pragma once

#include "home/shell/statusbar/StatusBarHome.h"

namespace dirudu {

// The status bar's home: the dialogs of the default dialog container and the home centre of
// the main scene. Registered by the simulator at start-up. Main thread.
class ShellStatusBarHome : public IStatusBarHome {
public:
    int OpenShutdownDialog(std::function<void()> onExit) override;
    int OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey, const std::string& cancelKey,
                           std::function<void()> onConfirm) override;
    bool IsDialogOpen(int dialogId) override;
    bool OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                  const std::string& titleKey, const std::string& iconPath,
                                  std::function<void()> onClosed) override;
    // False without a home centre in the scenes (none is made for the call).
    bool ChangeSlamMode(int mode, bool showTip) override;
};

}  // namespace dirudu
