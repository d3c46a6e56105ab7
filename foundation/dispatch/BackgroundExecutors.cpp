/*
 * Runs callables away from the calling thread, either through the phone's AsyncTask or on worker
 * threads of the process. The AsyncTask functions wrap the work in a Java Runnable proxy and
 * differ in the executor that receives it. ExecuteOnThreadPool queues it instead for workers that
 * share one locked queue and take entries in posting order.
 */
#include "foundation/dispatch/BackgroundExecutors.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/app/Debug.h"
#include "phone/JavaClass.h"
#include "phone/JavaProxy.h"

namespace dirudu::dispatch_detail {
namespace {

class RunnableProxy : public phone::JavaProxy {
public:
    explicit RunnableProxy(std::function<void()> work) : phone::JavaProxy("java.lang.Runnable") {
        On("run", [work = std::move(work)](const phone::JavaArgs&) {
            work();
            return phone::JavaValue();
        });
    }
};

// A fixed set of worker threads, joined when the process ends.
class ThreadPool {
public:
    ThreadPool() {
        // hardware_concurrency may return 0 when the count is unknown, which gives 2 workers here;
        // 8 cores give 4.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i) m_Workers.emplace_back([this] { Work(); });
    }
    ~ThreadPool() {
        {
            std::lock_guard lock(m_Lock);
            // Set under the lock so that a worker between its test and its wait cannot miss the
            // wake-up. The joins below then wait for work that is already running.
            m_Stopping = true;
        }
        m_Wake.notify_all();
        for (std::thread& worker : m_Workers) worker.join();
    }

    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(m_Lock);
            m_Queue.push_back(std::move(work));
        }
        m_Wake.notify_one();
    }

private:
    void Work() {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(m_Lock);
                m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
                // Work still queued when the process ends is dropped.
                if (m_Stopping) return;
                // Taken out under the lock but run after it is released, so other workers can
                // proceed and the work itself may post.
                work = std::move(m_Queue.front());
                m_Queue.pop_front();
            }
            try {
                work();
            } catch (...) {
                // An exception that left the thread function would terminate the process.
                engine::Debug::LogException(std::current_exception(), "thread pool");
            }
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Queue;
    bool m_Stopping = false;
    std::vector<std::thread> m_Workers;
};

}  // namespace

void ExecuteOnAsyncTask(std::function<void()> work) {
    phone::JavaClass asyncTask("android.os.AsyncTask");
    asyncTask.CallStatic("execute", std::make_shared<RunnableProxy>(std::move(work)));
}

void ExecuteOnAsyncTaskPool(std::function<void()> work) {
    phone::JavaClass asyncTask("android.os.AsyncTask");
    asyncTask.GetStatic<phone::JavaObject>("THREAD_POOL_EXECUTOR")
        .Call<void>("execute", std::make_shared<RunnableProxy>(std::move(work)));
}

void ExecuteOnThreadPool(std::function<void()> work) {
    // The threads start with the first post; initialisation of a local static is thread-safe, so
    // simultaneous first posts share one pool.
    static ThreadPool pool;
    pool.Post(std::move(work));
}

}  // namespace dirudu::dispatch_detail
