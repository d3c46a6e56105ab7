#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace dirudu {

template <class T = void>
class AsyncTask;

// The main-thread queue of the SDK's tasks: any thread queues an action; each frame, on the
// updater's OnUpdate event, the queued actions run in order until none is left (also those queued
// while they run). An action that throws is logged at Error and the rest still run.
template <>
class AsyncTask<void> {
public:
    // Hooks the per-frame pass on the updater, once per process.
    static void Init();
    static bool IsInitialized();
    static void PerformActionInUpdate(std::function<void()> action);
    static void OnUpdate();
};

template <class T>
class WaitForTaskCompletionYieldInstruction;

// A result that arrives later, on any thread, whose follow-up actions run on the main thread.
// Completing and adding a follow-up are one step under the task's lock, so a follow-up is run
// either by ThenAction itself (task already complete) or by the completion, never lost.
template <class T>
class AsyncTask : public std::enable_shared_from_this<AsyncTask<T>> {
public:
    // A task that completes when `asyncOperationComplete` is called with the result; the
    // follow-ups registered by then run during the next frame's update event.
    static std::shared_ptr<AsyncTask> Create(std::function<void(T)>& asyncOperationComplete) {
        AsyncTask<>::Init();
        std::shared_ptr<AsyncTask> task(new AsyncTask());
        asyncOperationComplete = [task](T result) { task->Complete(std::move(result)); };
        return task;
    }
    // A task already complete with `result`.
    static std::shared_ptr<AsyncTask> FromResult(T result) {
        std::shared_ptr<AsyncTask> task(new AsyncTask());
        task->m_IsComplete = true;
        task->m_Result = std::move(result);
        return task;
    }

    // Complete: runs the action at once on this thread with the result. Otherwise it runs on
    // the main thread after completion, in the order registered.
    std::shared_ptr<AsyncTask> ThenAction(std::function<void(const T&)> doAfterTaskComplete) {
        std::unique_lock lock(m_Lock);
        if (!m_IsComplete) {
            m_ActionsUponTaskCompletion.push_back(std::move(doAfterTaskComplete));
            return this->shared_from_this();
        }
        T result = m_Result;
        lock.unlock();
        if (doAfterTaskComplete) doAfterTaskComplete(result);
        return this->shared_from_this();
    }

    // A wait for resumable routines that keeps waiting while the task is not complete.
    std::shared_ptr<WaitForTaskCompletionYieldInstruction<T>> WaitForCompletion() {
        return std::make_shared<WaitForTaskCompletionYieldInstruction<T>>(this->shared_from_this());
    }

    bool IsComplete() const {
        std::lock_guard lock(m_Lock);
        return m_IsComplete;
    }
    T Result() const {
        std::lock_guard lock(m_Lock);
        return m_Result;
    }

private:
    AsyncTask() = default;

    void Complete(T result) {
        std::vector<std::function<void(const T&)>> actions;
        {
            std::lock_guard lock(m_Lock);
            m_Result = result;
            m_IsComplete = true;
            actions.swap(m_ActionsUponTaskCompletion);
        }
        if (actions.empty()) return;
        AsyncTask<>::PerformActionInUpdate([actions = std::move(actions), result = std::move(result)] {
            for (const auto& action : actions)
                if (action) action(result);
        });
    }

    mutable std::mutex m_Lock;
    std::vector<std::function<void(const T&)>> m_ActionsUponTaskCompletion;
    bool m_IsComplete = false;
    T m_Result{};
};

// Keeps a routine waiting while its task is not complete.
template <class T>
class WaitForTaskCompletionYieldInstruction : public engine::CustomYieldInstruction {
public:
    explicit WaitForTaskCompletionYieldInstruction(std::shared_ptr<AsyncTask<T>> task) : m_Task(std::move(task)) {}
    bool KeepWaiting() override { return !m_Task->IsComplete(); }

private:
    std::shared_ptr<AsyncTask<T>> m_Task;
};

}  // namespace dirudu
