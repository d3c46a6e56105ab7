/*
 * Keeps started coroutines in reusable slots and lists the slots by what they wait for. Suspend
 * and WaitFor file a routine, and the frame points take it out again and resume it. Lists refer to
 * a slot together with its generation, so an entry outlives its routine harmlessly.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine::detail {

enum class WaitKind : std::uint8_t {
    None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, While, Custom, Async, Routine
};

// One slot. Finish resets it for reuse but raises generation instead of clearing it.
struct RoutineState {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool live = false;
    bool running = false;
    bool done = false;
    bool failed = false;
    bool stopRequested = false;
    // Root is the outermost frame and the one that gets destroyed; current is the frame to resume,
    // which may be nested deeper.
    RoutinePromiseHandle root;
    std::coroutine_handle<> current;
    Ref<Behaviour> owner;

    WaitKind wait = WaitKind::None;
    // Frame in which the wait began; RunFramePass resumes only in a later one.
    int frame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    CustomYieldInstruction* custom = nullptr;
    std::shared_ptr<void> keepAlive;
    std::shared_ptr<AsyncOperation> operation;

    struct Waiter {
        RoutineState* state;
        std::uint32_t generation;
    };
    // Routines to wake when this one ends.
    std::vector<Waiter> waiters;
};

// Runs the routines of the current world. Engine internal.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    static RoutineScheduler* Current();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    Behaviour* OwnerOf(RoutineHandle handle) const;
    std::size_t runningCount() const { return m_Live; }

    // Called by the awaitables when a routine suspends.
    void Suspend(std::coroutine_handle<> leaf, RoutineState* state, WaitKind kind);
    void WaitFor(RoutineState* state, RoutineHandle target);

    // Frame points.
    void RunFramePass();
    void RunEndOfFrame();

    void StopAll();

private:
    struct Entry {
        RoutineState* state;
        std::uint32_t generation;
    };

    RoutineState* Lookup(RoutineHandle handle) const;
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    bool Poll(RoutineState* state);
    void RunReady();

    // Held by pointer so that a RoutineState keeps its address when the vector grows during a run.
    std::vector<std::unique_ptr<RoutineState>> m_States;
    // Indices of ended slots; the most recently freed is reused first.
    std::vector<std::uint32_t> m_Free;
    std::vector<Entry> m_NextFrame, m_NextFrameSwap;
    std::vector<Entry> m_EndOfFrame, m_EndOfFrameSwap;
    std::vector<Entry> m_Polled, m_PolledSwap;
    std::vector<Entry> m_Ready;
    std::size_t m_Live = 0;
};

}  // namespace engine::detail
