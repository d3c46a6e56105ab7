#pragma once

#include <chrono>
#include <stop_token>

namespace dirudu {

// The time the SDK's worker and watchdogs wait on. The steady clock serves the process; tests
// drive one by hand, so that nothing in them sleeps.
class IWaitClock {
public:
    virtual ~IWaitClock() = default;
    // Blocks for `duration`, or until a stop is requested through `stop`; true when the whole
    // duration passed.
    virtual bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) = 0;
};

// Real waits on the steady clock.
class SteadyWaitClock : public IWaitClock {
public:
    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;
};

}  // namespace dirudu
