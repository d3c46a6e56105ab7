#pragma once

#include <memory>

namespace dirudu {

// What the feature windows and the inbox ask of the home centre: hiding and showing the home menu
// and letting it take menu commands again. By default the calls go to the main scene's home centre (logged and ignored
// while there is none); another implementation may be registered in its place. Main thread.
class HomeShellCalls {
public:
    virtual ~HomeShellCalls() = default;
    virtual void HideMainMenu() = 0;
    virtual void ShowMainMenu() = 0;
    virtual void SetIgnoreMenuCommand(bool ignore) = 0;

    // Replaces the registered implementation; none brings the home centre's back.
    static void Register(std::shared_ptr<HomeShellCalls> calls);
    static HomeShellCalls& Get();
};

}  // namespace dirudu
