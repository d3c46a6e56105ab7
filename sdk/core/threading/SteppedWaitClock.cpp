/*
 * Keeps time by hand under one mutex. Waits, steps, the stop and the counter readers share one
 * condition variable, so every change wakes them all and each rechecks its own condition.
 */
#include "sdk/core/threading/SteppedWaitClock.h"

namespace dirudu {

bool SteppedWaitClock::WaitFor(std::chrono::milliseconds duration, std::stop_token stop) {
    std::unique_lock lock(m_Lock);
    const std::chrono::milliseconds deadline = m_Now + duration;
    ++m_Waiting;
    m_Changed.notify_all();
    m_Changed.wait(lock, stop, [&] { return m_Stopped || m_Now >= deadline; });
    // Judged from the clock, so a stop request after the deadline still counts as reached. From
    // 100 ms, a 50 ms wait has its deadline at 150, and a step of 60 reaches it.
    const bool reached = !m_Stopped && m_Now >= deadline;
    --m_Waiting;
    ++m_Ended;
    m_Changed.notify_all();
    return reached;
}

void SteppedWaitClock::Advance(std::chrono::milliseconds step) {
    std::lock_guard lock(m_Lock);
    m_Now += step;
    m_Changed.notify_all();
}

void SteppedWaitClock::Stop() {
    std::lock_guard lock(m_Lock);
    m_Stopped = true;
    m_Changed.notify_all();
}

std::chrono::milliseconds SteppedWaitClock::Now() const {
    std::lock_guard lock(m_Lock);
    return m_Now;
}

std::size_t SteppedWaitClock::Ended() const {
    std::lock_guard lock(m_Lock);
    return m_Ended;
}

void SteppedWaitClock::AwaitEnded(std::size_t count) {
    std::unique_lock lock(m_Lock);
    m_Changed.wait(lock, [&] { return m_Ended >= count; });
}

void SteppedWaitClock::AwaitWaiting(std::size_t count) {
    std::unique_lock lock(m_Lock);
    m_Changed.wait(lock, [&] { return m_Waiting >= count; });
}

}  // namespace dirudu
