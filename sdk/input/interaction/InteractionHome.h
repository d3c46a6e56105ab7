#pragma once

#include <memory>

#include "sdk/input/interaction/IInteractionHome.h"

namespace dirudu {

// Where the home-space helpers of the input reach the layers above: the implementation
// registered at start-up. Before one is registered Get() answers a stand-in whose every call
// is logged and does nothing.
class InteractionHome {
public:
    // Replaces the implementation; nullptr removes it. Main thread.
    static void Register(std::shared_ptr<IInteractionHome> home);
    static bool IsRegistered();
    // The registered home, or the logging stand-in; never null.
    static std::shared_ptr<IInteractionHome> Get();
};

}  // namespace dirudu
