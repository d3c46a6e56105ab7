#include "app/dirudu-services/WorkerPool.h"

namespace dirudu {

WorkerPool::WorkerPool(std::size_t maxThreads) : m_MaxThreads(maxThreads == 0 ? 1 : maxThreads) {}

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::enqueue(std::function<void()> job) {
    {
        std::unique_lock lock(m_Mutex);
        if (m_Stopping) {
            // Too late for a thread; the job (a connection) still runs, so its socket is closed.
            lock.unlock();
            job();
            return;
        }
        m_Jobs.push_back(std::move(job));
        if (m_Jobs.size() > m_Idle && m_Threads.size() < m_MaxThreads) m_Threads.emplace_back([this] { Work(); });
    }
    m_Wake.notify_one();
}

void WorkerPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        threads.swap(m_Threads);
    }
    m_Wake.notify_all();
    for (auto& thread : threads) thread.join();
}

void WorkerPool::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        ++m_Idle;
        m_Wake.wait(lock, [this] { return !m_Jobs.empty() || m_Stopping; });
        --m_Idle;
        if (m_Jobs.empty()) return;
        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace dirudu
