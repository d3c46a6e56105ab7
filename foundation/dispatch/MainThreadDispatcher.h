#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "engine/routine/Routine.h"
#include "foundation/singleton/DefaultValuePattern.h"

namespace dirudu {

// The toolkit's hand-over of work to the main thread. Any thread posts; each frame step moves
// at most 20 posted entries (null ones count) out of the locked pending queue and runs
// everything moved, in posting order. What a running action posts runs in a later frame.
// An action that throws ends the step (the frame logs it); the actions after it run in the
// next step. The dispatcher must exist before other threads post: call
// MainThreadDispatcher::Instance()->Initialize() on the main thread first.
class MainThreadDispatcher : public DefaultValuePattern<MainThreadDispatcher> {
public:
    static constexpr std::int32_t DequeueLimitPerLoop = 20;

    // Posts the action; dropped when there is no dispatcher (after it was destroyed at quit).
    static void ToMainThread(std::function<void()> action);
    // Posts after `seconds` of scaled game time: the action joins the pending queue once the
    // wait is over and runs at the next frame step.
    static void ToMainThreadAfterDelay(double seconds, std::function<void()> action);
    // Posts the action; the future is true once it has returned, or holds its failure. A post
    // that is dropped leaves a broken promise.
    static std::future<bool> TaskToMainThread(std::function<void()> action);
    template <class T>
    static std::future<T> TaskToMainThread(std::function<T()> function) {
        auto promise = std::make_shared<std::promise<T>>();
        std::future<T> future = promise->get_future();
        ToMainThread([promise, function = std::move(function)] {
            try {
                promise->set_value(function());
            } catch (...) {
                promise->set_exception(std::current_exception());
                throw;
            }
        });
        return future;
    }

    // Appends to the pending queue; null actions are accepted and skipped. Any thread.
    void ToMainThreadInternal(std::function<void()> action);
    // Nothing: reading Instance() to call it creates the dispatcher.
    void Initialize() {}
    // The routine of a delayed post.
    engine::Routine ExecuteDelayed(double seconds, std::function<void()> action);

    void Update() override;

private:
    std::mutex m_PendingLock;
    std::deque<std::function<void()>> m_PendingQueue;
    std::deque<std::function<void()>> m_ExecutionQueue;  // main thread only
    std::int32_t m_DequeueLimitPerLoop = DequeueLimitPerLoop;
};

}  // namespace dirudu
