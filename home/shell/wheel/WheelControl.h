#pragma once

namespace dirudu {

// The simulator's way to the wheel, which no start-up path loads: loads the wheel module (once)
// and makes the wheel available. Main thread, with the wheel's template registered.
class WheelControl {
public:
    static void LoadAndEnable();
};

}  // namespace dirudu
