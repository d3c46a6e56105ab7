#pragma once

#include <chrono>
#include <mutex>
#include <stop_token>

#include "sdk/core/threading/IWaitClock.h"

namespace dirudu::testing {

// A wait clock whose waits pass at once, each moving the clock on by its duration: a worker on
// it runs its passes back to back and the times it records are those of its waits.
class SelfAdvancingWaitClock : public IWaitClock {
public:
    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override {
        if (stop.stop_requested()) return false;
        std::lock_guard lock(m_Lock);
        m_Now += duration;
        return true;
    }
    std::chrono::milliseconds Now() const {
        std::lock_guard lock(m_Lock);
        return m_Now;
    }

private:
    mutable std::mutex m_Lock;
    std::chrono::milliseconds m_Now{0};
};

}  // namespace dirudu::testing
