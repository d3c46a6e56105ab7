#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/tasks/AggregateException.h"

namespace dirudu {

template <class T>
class AsyncTaskAwaiter;

// Work advanced one step per frame on the main thread by the task manager. Others wait for a
// task with Wait (a continuation), with its awaiter, or by `co_await task` in a routine (a
// shared_ptr to the task is a wait polled once per frame). Derived tasks override Update and
// IsDone. Tasks are held by std::shared_ptr: the caller, the manager and combinations share them.
class AsyncTask : public engine::CustomYieldInstruction, public std::enable_shared_from_this<AsyncTask> {
public:
    enum class TState { Created = 0, Running = 1, Successful = 2, Aborted = 3, Faulted = 4 };
    using Callback = std::function<void(AsyncTask&)>;

    AsyncTask() = default;
    ~AsyncTask() override = default;

    // A plain task, started.
    static std::shared_ptr<AsyncTask> Run();
    // The shared plain task of the running task manager; Successful from its next step on.
    static std::shared_ptr<AsyncTask> CompletedTask();
    // Completes when every member is complete: Faulted when one faulted, else Successful.
    // Throws std::invalid_argument("A task cannot be null") for a missing member.
    static std::shared_ptr<AsyncTask> WhenAll(const std::vector<std::shared_ptr<AsyncTask>>& tasks);
    // Completes when a member succeeds or is aborted (Faulted when others faulted), or Faulted
    // when every member ended faulted.
    static std::shared_ptr<AsyncTask> WhenAny(const std::vector<std::shared_ptr<AsyncTask>>& tasks);

    // Running, and handed to the task manager.
    void RunAsync();

    TState State() const { return m_State; }
    bool IsCompleted() const { return IsComplete(m_State); }
    bool IsRunning() const { return m_State == TState::Running; }
    bool IsAborted() const { return m_State == TState::Aborted; }
    bool IsFaulted() const { return m_State == TState::Faulted; }
    const std::shared_ptr<AggregateException>& Exception() const { return m_Exception; }
    void SetException(std::shared_ptr<AggregateException> exception) { m_Exception = std::move(exception); }

    // A continuation: kept while the task is Created or Running, else called at once.
    void Wait(Callback whenFinished);
    // Run after the continuations when the manager completes the task; one added after that never runs.
    void AddCompletionAction(Callback continuation);
    // Runs the continuations, then the completion actions. Called by the task manager.
    void OnCompleted();
    // One manager step; true while the task must be stepped again.
    bool OnUpdate(float elapsedSeconds);
    AsyncTaskAwaiter<void> GetAwaiter();

    virtual bool IsDone() { return true; }
    virtual void Update(float elapsedSeconds) { (void)elapsedSeconds; }
    virtual std::any GetResult() { return {}; }
    virtual void Abort() { m_State = TState::Aborted; }

    bool KeepWaiting() override { return !IsDone(); }

    static bool IsComplete(TState state) {
        return state == TState::Successful || state == TState::Aborted || state == TState::Faulted;
    }
    static std::string StateName(TState state);

protected:
    void SetState(TState state) { m_State = state; }

private:
    class WhenAllPromise;
    class WhenAnyPromise;

    TState m_State = TState::Created;
    std::vector<Callback> m_ContinuationActions;
    std::shared_ptr<AggregateException> m_Exception;
    std::deque<Callback> m_WhenDone;
};

// A task whose result is a T.
template <class T>
class AsyncTaskOf : public AsyncTask {
public:
    AsyncTaskAwaiter<T> GetAwaiter();
};

} // namespace dirudu

#include "framework/tasks/AsyncTaskAwaiter.h"

namespace dirudu {

template <class T>
AsyncTaskAwaiter<T> AsyncTaskOf<T>::GetAwaiter() {
    return AsyncTaskAwaiter<T>(std::static_pointer_cast<AsyncTaskOf<T>>(shared_from_this()));
}

} // namespace dirudu
