/*
 * Runs queued tasks one after another, each starting once the previous one has called back.
 * RunNext takes the front task and OnTaskDone decides whether to continue or report, so the two
 * alternate until the queue is empty or a task passes an error. The callbacks share ownership of
 * the state, which therefore outlives the Waterfall while a task is pending.
 */
#include "foundation/dispatch/Waterfall.h"

#include <utility>

namespace dirudu {

Waterfall::Waterfall() : m_State(std::make_shared<State>()) {}

void Waterfall::AddTask(Task task) {
    std::lock_guard lock(m_State->Lock);
    m_State->m_Tasks.push_back(std::move(task));
}

void Waterfall::Start(TaskCallback resultCallback) {
    bool empty;
    {
        std::lock_guard lock(m_State->Lock);
        m_State->m_ResultCallback = std::move(resultCallback);
        empty = m_State->m_Tasks.empty();
    }
    if (empty) {
        // With no tasks the run succeeds at once; RunNext needs a non-empty queue.
        OnTaskDone(m_State, nullptr);
        return;
    }
    RunNext(m_State);
}

void Waterfall::RunNext(const std::shared_ptr<State>& state) {
    Task task;
    {
        std::lock_guard lock(state->Lock);
        task = std::move(state->m_Tasks.front());
        state->m_Tasks.pop_front();
    }
    auto callback = [state](std::exception_ptr error) { OnTaskDone(state, std::move(error)); };
    if (task) {
        // Called without the lock, since a task may call back immediately and OnTaskDone takes the
        // same lock.
        task(callback);
    } else {
        callback(nullptr);
    }
}

void Waterfall::OnTaskDone(const std::shared_ptr<State>& state, std::exception_ptr error) {
    bool more;
    TaskCallback result;
    {
        std::lock_guard lock(state->Lock);
        more = !state->m_Tasks.empty();
        result = state->m_ResultCallback;
    }
    // A failure ends the run; the steps still queued stay there.
    if (error || !more) {
        if (result) result(error);
        return;
    }
    RunNext(state);
}

}  // namespace dirudu
