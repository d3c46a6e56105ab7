/*
 * Timed waits that a stop token can cut short.
 */
#include "sdk/core/threading/IWaitClock.h"

#include <condition_variable>
#include <mutex>

namespace dirudu {

bool SteadyWaitClock::WaitFor(std::chrono::milliseconds duration, std::stop_token stop) {
    std::mutex lock;
    std::condition_variable_any wake;
    std::unique_lock guard(lock);
    // The predicate stays false, so spurious wakeups never end the wait early.
    wake.wait_for(guard, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace dirudu
