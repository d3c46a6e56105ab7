#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The engine's render thread: runs the (callback, event id) pairs queued during a frame, in
// queue order, once the frame's drawing has been submitted (after the GPU fence of that frame
// when the renderer has one). Queuing is thread-safe.
class RenderThread {
public:
    using Callback = std::function<void(int eventId)>;
    struct Event {
        Callback callback;
        int eventId = 0;
    };
    // Runs on the render thread before a frame's events: waits for the frame's GPU work.
    using FrameWait = std::function<void()>;
    // Runs once on the render thread when it starts and once before it ends (context binding).
    using ThreadHook = std::function<void()>;

    // afterBatch runs on the render thread after each frame's events (handing their GPU work on).
    RenderThread(ThreadHook onStart = {}, ThreadHook onStop = {}, ThreadHook afterBatch = {});
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    void Queue(Callback callback, int eventId);
    // Hands the events queued so far to the render thread, to run after wait.
    void SubmitFrame(FrameWait wait = {});
    // Blocks until every submitted frame's events have run.
    void WaitIdle();
    // The same for at most timeout; false when events were still pending then.
    bool WaitIdleFor(std::chrono::milliseconds timeout);
    bool IsRenderThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }
    // Whether the calling thread is a render thread at all; asks nothing of the host, whose services
    // belong to the main thread.
    static bool CallerIsARenderThread();
    std::size_t pendingCount() const;
    // Events queued since the last SubmitFrame.
    bool hasQueued() const;

private:
    struct Batch {
        FrameWait wait;
        std::vector<Event> events;
    };
    void Main();

    // Event lists kept for reuse once their frame ran.
    static constexpr std::size_t kSpareLists = 4;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::vector<Event> m_Open;
    std::vector<std::vector<Event>> m_Spare;
    std::deque<Batch> m_Batches;
    bool m_Busy = false;
    bool m_Stop = false;
    ThreadHook m_OnStart;
    ThreadHook m_OnStop;
    ThreadHook m_AfterBatch;
    std::thread m_Thread;
};

} // namespace engine
