#include "engine/render/GL.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

using namespace engine;

namespace {
class RenderThreadTest : public RenderTest {};
} // namespace

TEST_F(RenderThreadTest, EventsRunInQueueOrderOnlyOnceTheirFrameIsSubmitted)
{
    std::mutex mutex;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    auto record = [&](int id) {
        std::lock_guard lock(mutex);
        ran.push_back(id);
        threads.push_back(std::this_thread::get_id());
    };
    bool waited = false;
    {
        // Each frame's events are followed by the hook that hands their GPU work on (-1 here).
        RenderThread thread({}, {}, [&] { record(-1); });
        for (int id : {6, 1, 4, 3}) thread.Queue(record, id);
        // Queued from another thread as well: its place is where it was queued.
        std::thread other([&] { thread.Queue(record, 2); });
        other.join();
        EXPECT_EQ(thread.pendingCount(), 5u);
        thread.SubmitFrame([&] { waited = true; });
        thread.Queue(record, 99); // the next frame's
        thread.WaitIdle();
        {
            std::lock_guard lock(mutex);
            EXPECT_EQ(ran, (std::vector<int>{6, 1, 4, 3, 2, -1}));
        }
        EXPECT_TRUE(waited);
        EXPECT_EQ(thread.pendingCount(), 1u);
    }
    // Ending the thread runs what was still queued.
    std::lock_guard lock(mutex);
    EXPECT_EQ(ran, (std::vector<int>{6, 1, 4, 3, 2, -1, 99, -1}));
    for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(RenderThreadTest, HostFramesHandEventsOverAndFailuresAreLogged)
{
    std::mutex mutex;
    std::vector<int> ran;
    GL::IssuePluginEvent([&](int id) { std::lock_guard lock(mutex); ran.push_back(id); }, 4097);
    GL::IssuePluginEvent([](int) { throw std::runtime_error("boom"); }, 5);
    GL::IssuePluginEvent([&](int id) { std::lock_guard lock(mutex); ran.push_back(id); }, 8193);
    GL::IssuePluginEvent(nullptr, 7);
    m_Host.RunFrames(1);
    GL::WaitForRenderThread();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(ran, (std::vector<int>{4097, 8193}));
    }
    // The render thread's log lines reach the main thread's log at the next frame.
    m_Host.RunFrames(1);
    EXPECT_EQ(TakeErrors().size(), 2u);
}
