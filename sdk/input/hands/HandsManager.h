#pragma once

namespace dirudu {

// The hand-tracking side of the input system, reached as ZVInput::Hands(). Hand tracking is not
// built yet: starting it fails, so the input source stays the controller, and nothing is tracked.
// Main thread.
class HandsManager {
public:
    // False: hand tracking cannot start.
    bool StartHandTracking();
    // True: hand tracking is stopped.
    bool StopHandTracking();
    bool IsRunning() const { return false; }
};

}  // namespace dirudu
