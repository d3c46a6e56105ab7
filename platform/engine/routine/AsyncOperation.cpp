/*
 * Runs an operation's completion handlers once and parks routines that await it with the
 * scheduler, which keeps the wait in the routine's state.
 */
#include "engine/routine/AsyncOperation.h"

#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

AsyncOperation::AsyncOperation() = default;
AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (m_Done) {
        try {
            handler(*this);
        } catch (...) {
            detail::World::ReportException(std::current_exception(), nullptr, "AsyncOperation completed");
        }
        return;
    }
    m_Completed.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
    if (m_Done) return;
    m_Done = true;
    m_Progress = 1.0f;
    // The handlers run from a local list. As m_Done is already set, a handler that calls
    // OnCompleted gets its new handler run at once instead of growing the list being walked.
    std::vector<std::function<void(AsyncOperation&)>> handlers = std::move(m_Completed);
    m_Completed.clear();
    for (auto& handler : handlers) {
        try {
            handler(*this);
        } catch (...) {
            detail::World::ReportException(std::current_exception(), nullptr, "AsyncOperation completed");
        }
    }
}

void AsyncOperationAwaiter::await_suspend(RoutinePromiseHandle h) const {
    detail::RoutineState* state = h.promise().m_State;
    detail::RoutineScheduler* scheduler = detail::RoutineScheduler::Current();
    if (!state || !scheduler) return;
    // This shared_ptr keeps the operation alive during the wait, even if the caller drops its own.
    state->operation = operation;
    scheduler->Suspend(h, state, detail::WaitKind::Async);
}

}  // namespace engine
