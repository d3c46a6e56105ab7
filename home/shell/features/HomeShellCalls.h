#pragma once

#include <memory>

namespace dirudu {

// What the feature windows ask of the home centre: hiding the home menu and letting it take menu
// commands again. The home shell registers the implementation once the home centre exists; until
// then each call is logged and ignored. Main thread.
class HomeShellCalls {
public:
    virtual ~HomeShellCalls() = default;
    virtual void HideMainMenu() = 0;
    virtual void SetIgnoreMenuCommand(bool ignore) = 0;

    // Replaces the registered implementation; none brings the logging one back.
    static void Register(std::shared_ptr<HomeShellCalls> calls);
    static HomeShellCalls& Get();
};

}  // namespace dirudu
