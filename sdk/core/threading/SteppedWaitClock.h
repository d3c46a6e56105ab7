#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stop_token>

#include "sdk/core/threading/IWaitClock.h"

namespace dirudu {

// A wait clock that moves only when its owner steps it: the headless simulator steps it with its
// frames, so the SDK's watchdogs count the run's own seconds however slowly the machine draws
// them, and tests step it by hand. A wait ends once the clock reaches its deadline, a stop is
// requested, or the clock is stopped for good.
class SteppedWaitClock : public IWaitClock {
public:
    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;

    void Advance(std::chrono::milliseconds step);
    // No more time passes: every wait under way and to come ends without reaching its deadline.
    void Stop();
    std::chrono::milliseconds Now() const;
    // The waits that have ended so far, by their deadline or a stop.
    std::size_t Ended() const;
    // Blocks until `count` waits have ended, by their deadline or a stop.
    void AwaitEnded(std::size_t count);
    // Blocks until at least `count` waits are under way.
    void AwaitWaiting(std::size_t count);

private:
    mutable std::mutex m_Lock;
    std::condition_variable_any m_Changed;
    std::chrono::milliseconds m_Now{0};
    bool m_Stopped = false;
    std::size_t m_Waiting = 0;
    std::size_t m_Ended = 0;
};

}  // namespace dirudu
