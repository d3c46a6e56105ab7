#pragma once

#include "home/shell/statusbar/ShellStatusBarHome.h"
#include "home/shell/wheel/IWheelHome.h"

namespace dirudu {

// The quick-action wheel's home: the main scene's home centre, the window manager and the user's
// current interaction as the persistence proxy reads it. Registered by the simulator at start-up.
// Main thread.
class ShellWheelHome : public IWheelHome {
public:
    void ChangeSlamMode(int mode, bool showTip) override;
    void CollectAllWidgets(bool immediate) override;
    void CloseAllWidgets() override;
    bool IsAnythingDragged() override;
    bool IsPressingIcon() override;
    bool IsEditorMode() override;

private:
    ShellStatusBarHome m_Home;
};

}  // namespace dirudu
