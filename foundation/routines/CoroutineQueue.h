#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace dirudu {

// Runs routines with at most maxActive of them at a time; the others wait in order (or at the
// front). A routine that fails or is stopped gives its place back like one that ends, and the
// next waiting one starts in the following frame. Main thread only.
class CoroutineQueue {
public:
    using Starter = std::function<engine::RoutineHandle(engine::Routine)>;

    // Fails with ArgumentException "Must be at least one" for maxActive 0.
    CoroutineQueue(std::uint32_t maxActive, Starter coroutineStarter);
    ~CoroutineQueue();
    CoroutineQueue(const CoroutineQueue&) = delete;
    CoroutineQueue& operator=(const CoroutineQueue&) = delete;

    // Starts the routine now when a place is free, else queues it at the front or the back.
    void Run(engine::Routine routine, bool addToFront = false);

    std::uint32_t numActive() const;
    std::size_t queuedCount() const;

private:
    struct State;
    static void Run(const std::shared_ptr<State>& state, engine::Routine routine, bool addToFront);
    static engine::Routine Runner(std::shared_ptr<State> state, engine::Routine routine);
    static void StartWaiting(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_State;
};

}  // namespace dirudu
