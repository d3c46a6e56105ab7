#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stop_token>

#include "sdk/core/threading/IWaitClock.h"

namespace dirudu::testing {

// A wait clock that moves only when the test advances it. A wait ends once the clock reaches
// its deadline or a stop is requested.
class ManualWaitClock : public IWaitClock {
public:
    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override {
        std::unique_lock lock(m_Lock);
        const std::chrono::milliseconds deadline = m_Now + duration;
        ++m_Waiting;
        m_Changed.notify_all();
        const bool reached = m_Changed.wait(lock, stop, [&] { return m_Now >= deadline; });
        --m_Waiting;
        ++m_Ended;
        m_Changed.notify_all();
        return reached;
    }

    void Advance(std::chrono::milliseconds step) {
        std::lock_guard lock(m_Lock);
        m_Now += step;
        m_Changed.notify_all();
    }
    std::chrono::milliseconds Now() const {
        std::lock_guard lock(m_Lock);
        return m_Now;
    }
    // The waits that have ended so far, by their deadline or a stop.
    std::size_t Ended() const {
        std::lock_guard lock(m_Lock);
        return m_Ended;
    }
    // Blocks until `count` waits have ended, by their deadline or a stop.
    void AwaitEnded(std::size_t count) {
        std::unique_lock lock(m_Lock);
        m_Changed.wait(lock, [&] { return m_Ended >= count; });
    }
    // Blocks until at least `count` waits are under way.
    void AwaitWaiting(std::size_t count) {
        std::unique_lock lock(m_Lock);
        m_Changed.wait(lock, [&] { return m_Waiting >= count; });
    }

private:
    mutable std::mutex m_Lock;
    std::condition_variable_any m_Changed;
    std::chrono::milliseconds m_Now{0};
    std::size_t m_Waiting = 0;
    std::size_t m_Ended = 0;
};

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
