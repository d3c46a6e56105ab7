#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zvsim {

// The library's own thread: runs the callbacks it is given, one at a time, in the order given.
// A callback that throws is logged; the thread goes on.
class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(std::function<void()> work);
    // Returns once everything posted before the call has run (at once on the thread itself).
    void WaitIdle();
    std::thread::id id() const { return m_Thread.get_id(); }

private:
    void Main();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::function<void()>> m_Queue;
    bool m_Busy = false;
    bool m_Stop = false;
    std::thread m_Thread;
};

}  // namespace zvsim
