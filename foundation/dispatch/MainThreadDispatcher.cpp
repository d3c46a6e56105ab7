/*
 * Collects callables from other threads in a locked queue and runs them in Update. A delayed post
 * passes through that queue twice: first to start its coroutine from the frame step, then with the
 * action itself once the wait is over. Update moves a batch to the execution queue under the lock
 * and runs it without the lock.
 */
#include "foundation/dispatch/MainThreadDispatcher.h"

namespace dirudu {

void MainThreadDispatcher::ToMainThread(std::function<void()> action) {
    WithInstance([&](MainThreadDispatcher& dispatcher) { dispatcher.ToMainThreadInternal(std::move(action)); });
}

void MainThreadDispatcher::ToMainThreadAfterDelay(double seconds, std::function<void()> action) {
    WithInstance([&](MainThreadDispatcher& dispatcher) {
        MainThreadDispatcher* self = &dispatcher;
        dispatcher.ToMainThreadInternal([self, seconds, action = std::move(action)]() mutable {
            // Runs in the dispatcher's own frame step, so `self` is alive.
            self->StartCoroutine(self->ExecuteDelayed(seconds, std::move(action)));
        });
    });
}

std::future<bool> MainThreadDispatcher::TaskToMainThread(std::function<void()> action) {
    // Shared because std::function needs a copyable callable and a promise can only be moved.
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> future = promise->get_future();
    ToMainThread([promise, action = std::move(action)] {
        try {
            if (action) action();
            promise->set_value(true);
        } catch (...) {
            promise->set_exception(std::current_exception());
            // The failure goes to the future and also on to Update, whose step it ends.
            throw;
        }
    });
    return future;
}

void MainThreadDispatcher::ToMainThreadInternal(std::function<void()> action) {
    std::lock_guard lock(m_PendingLock);
    m_PendingQueue.push_back(std::move(action));
}

engine::Routine MainThreadDispatcher::ExecuteDelayed(double seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{static_cast<float>(seconds)};
    // Taken only after the wait, so the lock is not held while the coroutine is suspended.
    std::lock_guard lock(m_PendingLock);
    m_PendingQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    {
        std::lock_guard lock(m_PendingLock);
        // Starting at -1 makes the count reach 19 on the twentieth entry and 20 on the
        // twenty-first, which stays pending.
        std::int32_t moved = -1;
        while (!m_PendingQueue.empty()) {
            if (++moved >= m_DequeueLimitPerLoop) break;
            std::function<void()> action = std::move(m_PendingQueue.front());
            m_PendingQueue.pop_front();
            if (action) m_ExecutionQueue.push_back(std::move(action));
        }
    }
    // Outside the lock: actions may post. One that throws leaves the rest for the next step.
    while (!m_ExecutionQueue.empty()) {
        std::function<void()> action = std::move(m_ExecutionQueue.front());
        // Removed before it runs, so an action that throws is not repeated in the next step.
        m_ExecutionQueue.pop_front();
        action();
    }
}

}  // namespace dirudu
