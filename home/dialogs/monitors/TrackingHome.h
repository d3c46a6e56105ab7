#pragma once

#include <functional>

namespace dirudu {

// The home centre's tracking-mode switch, reached from the tracking alerts below it: the home
// shell registers it at start-up.
class TrackingHome {
public:
    // The tracking modes as the home centre numbers them.
    static constexpr int TRACKING_6DOF = 0;
    static constexpr int TRACKING_3DOF = 1;
    static constexpr int TRACKING_0DOF = 2;

    // Replaces the registered switch; nullptr removes it.
    static void Register(std::function<bool(int mode, bool showTip)> changeSlamMode);
    // Asks for the mode, with the switch's tip when showTip; without a registered switch the call
    // is logged and answers false. Main thread.
    static bool ChangeSlamMode(int mode, bool showTip);
};

}  // namespace dirudu
