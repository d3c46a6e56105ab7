#pragma once

#include <memory>

#include "home/shell/wheel/IWheelHome.h"

namespace dirudu {

// Where the wheel reaches the home: the implementation registered at start-up. Before one is
// registered the actions are logged and ignored and the queries answer false. Main thread.
class WheelHome {
public:
    // Replaces the implementation; nullptr removes it.
    static void Register(std::shared_ptr<IWheelHome> home);

    static void ChangeSlamMode(int mode, bool showTip);
    static void CollectAllWidgets(bool immediate);
    static void CloseAllWidgets();
    static bool IsAnythingDragged();
    static bool IsPressingIcon();
    static bool IsEditorMode();
};

}  // namespace dirudu
