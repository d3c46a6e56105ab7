/*
 * Connects coroutine frames to the scheduler. A started routine has one RoutineState, which its
 * nested routines share and whose current handle names the innermost frame. Each wait stores its
 * condition in that state and then suspends through the scheduler; when a nested routine ends,
 * control passes straight back to its parent.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

using detail::RoutineScheduler;
using detail::RoutineState;
using detail::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

// Returning the parent's handle resumes it directly, without a scheduler pass. After an exception
// in a nested routine the parent is not resumed, which is how a failure ends the whole chain. Only
// the outermost frame, having no continuation, sets done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    RoutineState* state = p.m_State;
    if (p.m_Continuation) {
        if (state && !state->failed) {
            state->current = p.m_Continuation;
            return p.m_Continuation;
        }
        return std::noop_coroutine();
    }
    if (state) state->done = true;
    return std::noop_coroutine();
}

// The coroutine goes on to its final suspend after this, where FinalAwaiter reads the failed flag.
void Routine::promise_type::unhandled_exception() noexcept {
    detail::World::ReportException(std::current_exception(), m_State ? m_State->owner.Get() : nullptr, "routine");
    if (m_State) m_State->failed = true;
}

// The child starts at once, in the same frame as the co_await, and its own waits park the shared
// state.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().m_State;
    child.promise().m_State = state;
    child.promise().m_Continuation = parent;
    if (state) state->current = child;
    return child;
}

namespace {
void Suspend(RoutinePromiseHandle h, WaitKind kind) {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->Suspend(h, h.promise().m_State, kind);
}
}  // namespace

void NextFrame::await_suspend(RoutinePromiseHandle h) const { Suspend(h, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(RoutinePromiseHandle h) const { Suspend(h, WaitKind::EndOfFrame); }

void WaitForSeconds::await_suspend(RoutinePromiseHandle h) const {
    // Stored as a point in time, not a countdown: 0.5 seconds begun at time 10 gives 10.5. It must
    // be set before Suspend hands the state over.
    if (RoutineState* state = h.promise().m_State) state->until = Time::timeAsDouble() + seconds;
    Suspend(h, WaitKind::Seconds);
}

void WaitForSecondsRealtime::await_suspend(RoutinePromiseHandle h) const {
    if (RoutineState* state = h.promise().m_State) state->until = Time::realtimeSinceStartupAsDouble() + seconds;
    Suspend(h, WaitKind::SecondsRealtime);
}

void WaitUntil::await_suspend(RoutinePromiseHandle h) {
    if (RoutineState* state = h.promise().m_State) state->predicate = predicate;
    Suspend(h, WaitKind::Until);
}

void WaitWhile::await_suspend(RoutinePromiseHandle h) {
    if (RoutineState* state = h.promise().m_State) state->predicate = predicate;
    Suspend(h, WaitKind::While);
}

void CustomYieldInstruction::Awaiter::await_suspend(RoutinePromiseHandle h) const {
    if (RoutineState* state = h.promise().m_State) {
        state->custom = wait;
        // Null when the object itself was awaited; set when a shared_ptr was, so the state then
        // shares ownership.
        state->keepAlive = keepAlive;
    }
    Suspend(h, WaitKind::Custom);
}

void RoutineHandleAwaiter::await_suspend(RoutinePromiseHandle h) const {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    RoutineState* state = h.promise().m_State;
    if (!scheduler || !state) return;
    // Set here because WaitFor is given only the state, not the handle to resume.
    state->current = h;
    scheduler->WaitFor(state, target);
}

// False without a scheduler, so awaiting a handle then continues at once.
bool RoutineHandle::IsRunning() const {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    return scheduler && scheduler->IsRunning(*this);
}

}  // namespace engine
