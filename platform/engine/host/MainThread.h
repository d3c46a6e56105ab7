#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Hands work to the main thread. Post is thread-safe; the host drains the queue once per frame,
// right after the clock advances and before the input phase, in posting order. Work posted while
// the queue drains runs in the next frame. A posted function that throws is logged as an Exception.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // True on the thread that created the running host (or on any thread when none runs).
    static bool IsMainThread();

    // Host side: Reset claims the calling thread and empties the queue; Release ends the claim.
    static void Reset();
    static void Release();
    static void Drain();
    static std::size_t pendingCount();
};

}  // namespace engine
