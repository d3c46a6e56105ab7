/*
 * Keeps one process-wide set of window manager callbacks, created on first use. Each call checks
 * its callback first, because invoking an empty std::function would throw; an empty one costs only
 * a warning.
 */
#include "home/shell/main/HomeWindows.h"

#include "engine/app/Debug.h"

namespace dirudu {

HomeWindows& HomeWindows::Current() {
    static HomeWindows s_Current;
    return s_Current;
}

void HomeWindows::CallInit() {
    if (Current().Init)
        Current().Init();
    else
        engine::Debug::LogWarning("[HomeWindows] The window manager's start-up is not registered.");
}

void HomeWindows::CallCollectAllWidgets(bool immediately) {
    if (Current().CollectAllWidgets)
        Current().CollectAllWidgets(immediately);
    else
        engine::Debug::LogWarning("[HomeWindows] The window collection is not registered.");
}

}  // namespace dirudu
