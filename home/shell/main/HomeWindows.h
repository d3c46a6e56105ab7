#pragma once
#include <functional>

namespace dirudu {

// What the home centre and the home module ask of the window manager beyond the calls it has:
// its start-up and the collection of every window in front of the user. The window manager fills
// them in at start-up; a call before that is logged and skipped.
struct HomeWindows {
    std::function<void()> Init;
    // immediately: without animation.
    std::function<void(bool immediately)> CollectAllWidgets;

    static HomeWindows& Current();
    static void CallInit();
    static void CallCollectAllWidgets(bool immediately);
};

}  // namespace dirudu
