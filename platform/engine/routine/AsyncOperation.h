#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// A piece of work that completes over frames (scene loads, web requests, resource loads).
// Subclasses report progress and complete on the main thread. Held by shared_ptr: the caller and
// the routines awaiting it share it. `co_await op` in a routine resumes once isDone().
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation();
    virtual ~AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return m_Done; }
    float progress() const { return m_Progress; }
    int priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    // Only scene loads use it: while false, a load stops at progress 0.9 without activating.
    bool allowSceneActivation() const { return m_AllowSceneActivation; }
    virtual void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }

    // Called once on completion, on the main thread; added after completion, it runs at once.
    // An exception from a handler is logged and the other handlers still run.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

protected:
    void SetProgress(float progress) { m_Progress = progress; }
    // Marks the operation done (progress 1) and runs the completed handlers.
    void Complete();

private:
    bool m_Done = false;
    bool m_AllowSceneActivation = true;
    float m_Progress = 0.0f;
    int m_Priority = 0;
    std::vector<std::function<void(AsyncOperation&)>> m_Completed;
};

struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->isDone(); }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};

template <class T>
    requires std::derived_from<T, AsyncOperation>
AsyncOperationAwaiter operator co_await(const std::shared_ptr<T>& operation) {
    return AsyncOperationAwaiter{operation};
}

}  // namespace engine
