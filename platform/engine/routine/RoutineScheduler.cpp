/*
 * Drives coroutine routines: runs one until it waits, files it in the list for that kind of wait,
 * and resumes it from a later pass. Start takes a slot and calls Resume, the awaitables call
 * Suspend or WaitFor from inside the run, and RunFramePass and RunEndOfFrame work through the
 * lists. Finish ends a routine, recycles its slot and passes those waiting on it to RunReady,
 * which runs at the end of both passes. Generation numbers tell current list entries from stale
 * ones.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/time/Time.h"

namespace engine::detail {

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler* RoutineScheduler::Current() {
    World* world = World::Current();
    return world ? &world->routines() : nullptr;
}

// A default handle has index UINT32_MAX and fails the bounds check. A reused slot is told apart by
// generation: handle (0, 0) stops matching once Finish raises slot 0 to generation 1.
RoutineState* RoutineScheduler::Lookup(RoutineHandle handle) const {
    if (handle.index() >= m_States.size()) return nullptr;
    RoutineState* state = m_States[handle.index()].get();
    return state->live && state->generation == handle.generation() ? state : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return Lookup(handle) != nullptr; }

Behaviour* RoutineScheduler::OwnerOf(RoutineHandle handle) const {
    RoutineState* state = Lookup(handle);
    return state ? state->owner.Get() : nullptr;
}

// Takes ownership of the coroutine frame, which Finish later destroys. The routine runs up to its
// first wait before Start returns.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    RoutinePromiseHandle root = routine.Release();
    if (!root) return {};
    RoutineState* state;
    if (!m_Free.empty()) {
        state = m_States[m_Free.back()].get();
        m_Free.pop_back();
    } else {
        m_States.push_back(std::make_unique<RoutineState>());
        state = m_States.back().get();
        state->index = static_cast<std::uint32_t>(m_States.size() - 1);
    }
    state->live = true;
    state->running = false;
    state->done = false;
    state->failed = false;
    state->stopRequested = false;
    state->root = root;
    state->current = root;
    state->owner = owner;
    state->wait = WaitKind::None;
    root.promise().m_State = state;
    ++m_Live;
    // Made before Resume, because a routine that ends in its first run raises the generation, and
    // a handle made afterwards would match the slot's next routine.
    const RoutineHandle handle(state->index, state->generation);
    Resume(state);
    return handle;
}

// The flags are read only after resume() has returned, which is where a Stop made during the run
// takes effect.
void RoutineScheduler::Resume(RoutineState* state) {
    state->running = true;
    state->wait = WaitKind::None;
    std::coroutine_handle<> leaf = state->current;
    leaf.resume();
    state->running = false;
    if (state->done || state->failed || state->stopRequested) Finish(state);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineState* state = Lookup(handle);
    if (!state) return;
    if (state->running) {
        // It stops at its next wait; its frame cannot be destroyed while it runs.
        state->stopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::Finish(RoutineState* state) {
    if (!state->live) return;
    state->live = false;
    // Root and waiters move to locals because the slot is on the free list before the frame is
    // destroyed, and a destructor that starts a routine may take this very slot.
    RoutinePromiseHandle root = std::exchange(state->root, {});
    std::vector<RoutineState::Waiter> waiters = std::move(state->waiters);
    state->waiters.clear();
    state->current = {};
    // Makes the handles, list entries and waiter records of this run stale at once, so no list has
    // to be searched.
    ++state->generation;
    state->predicate = nullptr;
    state->custom = nullptr;
    state->keepAlive.reset();
    state->operation.reset();
    state->owner = nullptr;
    state->wait = WaitKind::None;
    --m_Live;
    m_Free.push_back(state->index);
    // Destroying the frame runs the routine's destructors, which may start or stop other routines.
    if (root) root.destroy();
    // Waiters are queued for RunReady rather than resumed here; those that have ended meanwhile
    // are dropped.
    for (const RoutineState::Waiter& w : waiters)
        if (w.state->live && w.state->generation == w.generation) m_Ready.push_back(Entry{w.state, w.generation});
}

// The leaf may be a coroutine nested inside root, and is what Resume continues. Data such as until
// or predicate is not set here and must be in place before Poll reads it.
void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, RoutineState* state, WaitKind kind) {
    if (!state) return;
    state->current = leaf;
    state->wait = kind;
    state->frame = Time::frameCount();
    const Entry entry{state, state->generation};
    switch (kind) {
        case WaitKind::NextFrame:
            m_NextFrame.push_back(entry);
            break;
        case WaitKind::EndOfFrame:
            m_EndOfFrame.push_back(entry);
            break;
        default:
            m_Polled.push_back(entry);
            break;
    }
}

void RoutineScheduler::WaitFor(RoutineState* state, RoutineHandle target) {
    state->wait = WaitKind::Routine;
    state->frame = Time::frameCount();
    RoutineState* other = Lookup(target);
    // The target has already ended, so nothing would wake this routine later; it goes straight to
    // the ready list.
    if (!other) {
        m_Ready.push_back(Entry{state, state->generation});
        return;
    }
    other->waiters.push_back(RoutineState::Waiter{state, state->generation});
}

// A missing condition counts as met, so an empty predicate or null operation cannot hold a routine
// back.
bool RoutineScheduler::Poll(RoutineState* state) {
    switch (state->wait) {
        case WaitKind::Seconds:
            return Time::timeAsDouble() >= state->until;
        case WaitKind::SecondsRealtime:
            return Time::realtimeSinceStartupAsDouble() >= state->until;
        case WaitKind::Until:
            return !state->predicate || state->predicate();
        case WaitKind::While:
            return !state->predicate || !state->predicate();
        case WaitKind::Custom:
            return !state->custom || !state->custom->KeepWaiting();
        case WaitKind::Async:
            return !state->operation || state->operation->isDone();
        default:
            return true;
    }
}

void RoutineScheduler::RunFramePass() {
    const int frame = Time::frameCount();

    // Resumed routines may add to m_NextFrame during the loop, so the loop walks a swapped-out
    // list instead.
    m_NextFrameSwap.clear();
    std::swap(m_NextFrame, m_NextFrameSwap);
    for (const Entry& e : m_NextFrameSwap) {
        RoutineState* state = e.state;
        if (state->generation != e.generation || !state->live) continue;
        // A routine that suspended in this same frame is put back: suspended in frame 10, it
        // resumes in frame 11 at the earliest.
        if (state->frame >= frame) {
            m_NextFrame.push_back(e);
            continue;
        }
        Resume(state);
    }

    m_PolledSwap.clear();
    std::swap(m_Polled, m_PolledSwap);
    for (const Entry& e : m_PolledSwap) {
        RoutineState* state = e.state;
        if (state->generation != e.generation || !state->live) continue;
        if (state->frame >= frame) {
            m_Polled.push_back(e);
            continue;
        }
        bool ready = false;
        try {
            ready = Poll(state);
        } catch (...) {
            // A wait that throws ends its routine. The owner is read first because Finish clears
            // it.
            World::ReportException(std::current_exception(), state->owner.Get(), "routine wait");
            Finish(state);
            continue;
        }
        if (ready)
            Resume(state);
        else
            m_Polled.push_back(e);
    }
    RunReady();
}

void RoutineScheduler::RunEndOfFrame() {
    m_EndOfFrameSwap.clear();
    std::swap(m_EndOfFrame, m_EndOfFrameSwap);
    // No frame check is needed: a routine that waits for the end of frame again lands in the fresh
    // list and runs at the next call.
    for (const Entry& e : m_EndOfFrameSwap) {
        RoutineState* state = e.state;
        if (state->generation != e.generation || !state->live) continue;
        Resume(state);
    }
    RunReady();
}

void RoutineScheduler::RunReady() {
    // Routines that end in one pass wake their waiters for the next. The cap of 64 bounds the work
    // per call; entries left over stay in m_Ready.
    for (int pass = 0; pass < 64 && !m_Ready.empty(); ++pass) {
        std::vector<Entry> ready = std::move(m_Ready);
        m_Ready.clear();
        for (const Entry& e : ready) {
            RoutineState* state = e.state;
            if (state->generation != e.generation || !state->live || state->running) continue;
            if (state->wait != WaitKind::Routine) continue;
            Resume(state);
        }
    }
}

void RoutineScheduler::StopAll() {
    // Destructors run by Finish may start further routines, hence the repeated passes and the
    // index loop, which still works when m_States grows.
    for (int pass = 0; pass < 8 && m_Live > 0; ++pass)
        for (std::size_t i = 0; i < m_States.size(); ++i)
            if (m_States[i]->live && !m_States[i]->running) Finish(m_States[i].get());
    m_NextFrame.clear();
    m_EndOfFrame.clear();
    m_Polled.clear();
    m_Ready.clear();
}

}  // namespace engine::detail
