#pragma once

#include <functional>

namespace dirudu {

// The developer tools' test hooks, started from the status bar's hidden entry. The developer
// tools register them at start-up; without them a run is logged and ignored. Main thread.
class DeveloperTestHooks {
public:
    static void Register(std::function<void()> init);
    static void Run();
};

}  // namespace dirudu
