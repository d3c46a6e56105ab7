/*
 * Runs posted work on one thread through a queue. Post wakes Main, which takes one item at a time
 * and runs it with the mutex released; WaitIdle sleeps until the queue is empty and nothing runs.
 * The destructor lets the queue drain, then joins.
 */
#include "zvapi/CallbackThread.h"

#include <exception>
#include <string>

#include "engine/app/Debug.h"

namespace zvsim {

// m_Thread is declared last, so the queue, flags and conditions exist before Main uses them.
CallbackThread::CallbackThread() : m_Thread([this] { Main(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void CallbackThread::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back(std::move(work));
    }
    m_Wake.notify_one();
}

void CallbackThread::WaitIdle() {
    // Waiting here would not end: m_Busy stays true until the running callback returns.
    if (std::this_thread::get_id() == m_Thread.get_id()) return;
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Queue.empty() && !m_Busy; });
}

void CallbackThread::Main() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
            // Whatever was posted still runs before the thread ends.
            if (m_Queue.empty()) break;
            work = std::move(m_Queue.front());
            m_Queue.pop_front();
            m_Busy = true;
        }
        try {
            // Runs unlocked, so a callback may itself Post more work.
            work();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[zv_api] a callback failed: ") + error.what());
        } catch (...) {
            engine::Debug::LogError("[zv_api] a callback failed");
        }
        {
            std::lock_guard lock(m_Mutex);
            m_Busy = false;
        }
        m_Idle.notify_all();
    }
    std::lock_guard lock(m_Mutex);
    m_Idle.notify_all();
}

}  // namespace zvsim
