/*
 * Runs queued callbacks on one worker thread, a frame at a time. Queue fills an open list,
 * SubmitFrame closes that list into a batch, and Main takes batches in order, waits for the frame,
 * runs the events and then the after-batch hook. One mutex guards the lists and flags, but
 * callbacks and hooks run without it, so an event may queue more events. One condition variable
 * wakes the worker and the other tells waiters that a batch is done.
 */
#include "engine/render/RenderThread.h"

#include "engine/app/Debug.h"

#include <exception>
#include <string>

namespace engine {

RenderThread::RenderThread(ThreadHook onStart, ThreadHook onStop, ThreadHook afterBatch)
    : m_OnStart(std::move(onStart)), m_OnStop(std::move(onStop)), m_AfterBatch(std::move(afterBatch))
{
    m_Spare.reserve(kSpareLists);
    // Started last, when the hooks and lists that Main uses are ready.
    m_Thread = std::thread([this] { Main(); });
}

RenderThread::~RenderThread()
{
    // Events still in the open list get their run before the thread ends.
    SubmitFrame();
    {
        std::lock_guard lock(m_Mutex);
        // Set under the lock so the worker can't miss it between testing its condition and going
        // to sleep.
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void RenderThread::Queue(Callback callback, int eventId)
{
    if (!callback) return;
    std::lock_guard lock(m_Mutex);
    m_Open.push_back({std::move(callback), eventId});
}

void RenderThread::SubmitFrame(FrameWait wait)
{
    {
        std::lock_guard lock(m_Mutex);
        // An empty frame that carries a wait is still submitted, so its wait and the after-batch
        // hook run.
        if (m_Open.empty() && !wait) return;
        m_Batches.push_back({std::move(wait), std::move(m_Open)});
        // A list the render thread is done with keeps its room, so queuing allocates nothing.
        m_Open.clear();
        if (!m_Spare.empty()) {
            m_Open.swap(m_Spare.back());
            m_Spare.pop_back();
        }
    }
    m_Wake.notify_all();
}

void RenderThread::WaitIdle()
{
    // An event that waited here would wait for itself, since m_Busy stays set until its batch
    // ends.
    if (IsRenderThread()) return;
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Batches.empty() && !m_Busy; });
}

bool RenderThread::WaitIdleFor(std::chrono::milliseconds timeout)
{
    if (IsRenderThread()) return true;
    std::unique_lock lock(m_Mutex);
    return m_Idle.wait_for(lock, timeout, [this] { return m_Batches.empty() && !m_Busy; });
}

std::size_t RenderThread::pendingCount() const
{
    std::lock_guard lock(m_Mutex);
    std::size_t count = m_Open.size();
    // The batch now running has left the deque and is not counted.
    for (const Batch& batch : m_Batches) count += batch.events.size();
    return count;
}

bool RenderThread::hasQueued() const
{
    std::lock_guard lock(m_Mutex);
    return !m_Open.empty();
}

namespace {
thread_local bool t_IsRenderThread = false;
} // namespace

bool RenderThread::CallerIsARenderThread() { return t_IsRenderThread; }

void RenderThread::Main()
{
    t_IsRenderThread = true;
    if (m_OnStart) m_OnStart();
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stop || !m_Batches.empty(); });
            // Reached with no batches only on stop, so every submitted batch is run first.
            if (m_Batches.empty()) break;
            batch = std::move(m_Batches.front());
            m_Batches.pop_front();
            // Set under the same lock as the pop, so WaitIdle can't find the deque empty and the
            // worker idle while a batch is in hand.
            m_Busy = true;
        }
        if (batch.wait) batch.wait();
        for (Event& event : batch.events) {
            // Caught per event: one failure is logged and the rest of the batch still runs, where
            // an escaping exception would end the process.
            try {
                event.callback(event.eventId);
            } catch (const std::exception& error) {
                Debug::LogError(std::string("Render-thread event ") + std::to_string(event.eventId) +
                                " failed: " + error.what());
            } catch (...) {
                Debug::LogError("Render-thread event " + std::to_string(event.eventId) + " failed");
            }
        }
        if (m_AfterBatch) m_AfterBatch();
        // Destroys the callbacks and what they captured before the thread reports idle, outside
        // the lock, and keeps the list's room for reuse.
        batch.events.clear();
        {
            std::lock_guard lock(m_Mutex);
            m_Busy = false;
            if (m_Spare.size() < kSpareLists) m_Spare.push_back(std::move(batch.events));
        }
        m_Idle.notify_all();
    }
    if (m_OnStop) m_OnStop();
    std::lock_guard lock(m_Mutex);
    m_Idle.notify_all();
}

} // namespace engine
