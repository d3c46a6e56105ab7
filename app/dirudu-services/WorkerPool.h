#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dirudu {

// The HTTP server's task queue: a thread is started whenever every running one is busy, up to a
// ceiling, so connections that trickle their bytes hold only their own threads while other requests
// are served at once (the library's fixed pool of one thread per core is filled by as many slow
// clients). Threads stay for the server's life; beyond the ceiling, connections wait in order.
class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(std::size_t maxThreads);
    ~WorkerPool() override;

    void enqueue(std::function<void()> job) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

private:
    void Work();

    const std::size_t m_MaxThreads;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Threads;
    std::size_t m_Idle = 0;
    bool m_Stopping = false;
};

}  // namespace dirudu
