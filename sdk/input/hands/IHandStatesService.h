#pragma once

#include <array>

#include "sdk/core/hands/HandState.h"

namespace dirudu {

// The two hand states the hands manager owns: element 0 the right hand, element 1 the left.
using HandStates = std::array<HandState, 2>;

// A source of hand states: it writes each frame's hands into the manager's states while it runs.
// Main thread.
class IHandStatesService {
public:
    virtual ~IHandStatesService() = default;

    virtual bool IsRunning() const = 0;
    // True when it delivers from now on.
    virtual bool RunService() = 0;
    // True when it stopped.
    virtual bool StopService() = 0;
    virtual void UpdateStates(HandStates& handStates) = 0;
    virtual void PauseService() = 0;
    virtual void ResumeService() = 0;
    virtual void DestroyService() = 0;
};

}  // namespace dirudu
