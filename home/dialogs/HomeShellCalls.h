#pragma once

#include <memory>

namespace dirudu {

// What the feature windows and the inbox ask of the home centre: hiding and showing the home menu
// and letting it take menu commands again. The home centre ranks above the dialogs: the main
// scene's library registers its calls as the default when its home centre wakes; before that each
// call is logged and ignored. Another implementation may be registered in the default's place.
// Main thread.
class HomeShellCalls {
public:
    virtual ~HomeShellCalls() = default;
    virtual void HideMainMenu() = 0;
    virtual void ShowMainMenu() = 0;
    virtual void SetIgnoreMenuCommand(bool ignore) = 0;

    // Replaces the registered implementation; none brings the default back.
    static void Register(std::shared_ptr<HomeShellCalls> calls);
    // The home centre's calls, answered while nothing else is registered.
    static void RegisterDefault(std::shared_ptr<HomeShellCalls> calls);
    static HomeShellCalls& Get();
};

}  // namespace dirudu
