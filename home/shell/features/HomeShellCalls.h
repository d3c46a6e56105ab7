#pragma once

#include <memory>

namespace dirudu {

// What the feature windows ask of the home centre and the window manager beyond their least
// calls: hiding the home menu, letting it take menu commands again and closing every window.
// The home shell registers the implementation once those exist; until then each call is logged
// and ignored. Main thread.
class HomeShellCalls {
public:
    virtual ~HomeShellCalls() = default;
    virtual void HideMainMenu() = 0;
    virtual void SetIgnoreMenuCommand(bool ignore) = 0;
    virtual void CloseAllWidgets() = 0;

    // Replaces the registered implementation; none brings the logging one back.
    static void Register(std::shared_ptr<HomeShellCalls> calls);
    static HomeShellCalls& Get();
};

}  // namespace dirudu
