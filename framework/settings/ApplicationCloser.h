#pragma once

#include <functional>

namespace dirudu {

// The home shell's closing sequence, reached from below: the shell registers it at start-up.
class ApplicationCloser {
public:
    // Replaces the registered sequence; nullptr removes it.
    static void Register(std::function<void()> closeApplication);
    // Runs the registered sequence on the calling (main) thread; without one the call is logged
    // and ignored. True when a sequence ran.
    static bool CloseApplication();
};

}  // namespace dirudu
