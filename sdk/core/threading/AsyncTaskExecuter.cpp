/*
 * Runs background work in two ways: plain tasks share one worker thread through m_TaskQueue, while
 * the overload with a timeout gives each task its own thread, kept in m_Runs. A stop source ties a
 * watched run's two threads together, so that the finished task can end the watchdog's wait. Ended
 * runs stay in m_Runs until a later timed RunAction, FinishRuns or the destructor removes them.
 */
#include "sdk/core/threading/AsyncTaskExecuter.h"

#include <atomic>
#include <exception>
#include <pthread.h>
#include <string>

#include "foundation/text/ExceptionText.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
// One watched run: the task's thread and the watchdog's; both end on their own.
struct AsyncTaskExecuter::TimedRun {
    // Threads of this run still at work: 2 with a watchdog, 1 without, 0 once the run can be
    // reaped. Declared first so that it is destroyed last, after both jthreads have joined in
    // their destructors.
    std::atomic<int> Running{0};
    std::jthread Watchdog;
    std::jthread Task;
};

AsyncTaskExecuter::AsyncTaskExecuter() : AsyncTaskExecuter(std::make_shared<SteadyWaitClock>()) {}

AsyncTaskExecuter::AsyncTaskExecuter(std::shared_ptr<IWaitClock> clock) : m_Clock(std::move(clock)) {
    // Started in the body, when every member is built, because WorkerLoop uses the clock, the lock
    // and the queue from its own thread.
    m_Worker = std::jthread([this](std::stop_token stop) { WorkerLoop(stop); });
    // Linux keeps 15 characters of a thread's name.
    pthread_setname_np(m_Worker.native_handle(), std::string("AsyncTaskExecuter").substr(0, 15).c_str());
}

AsyncTaskExecuter::~AsyncTaskExecuter() {
    // The worker is joined before m_Runs is emptied, since its running task may itself start a
    // timed run.
    m_Worker.request_stop();
    if (m_Worker.joinable()) m_Worker.join();
    std::list<std::unique_ptr<TimedRun>> runs;
    {
        std::lock_guard lock(m_RunsLock);
        runs.swap(m_Runs);
    }
    // Stops the watchdogs' waits and joins both threads of every run.
    for (auto& run : runs) run->Watchdog.request_stop();
    runs.clear();
}

void AsyncTaskExecuter::RunAction(std::function<void()> task) {
    std::lock_guard lock(m_TaskLock);
    m_TaskQueue.push_back(std::move(task));
}

void AsyncTaskExecuter::WorkerLoop(std::stop_token stop) {
    while (!stop.stop_requested()) {
        // The wait comes before the look at the queue, so even on an idle worker a task can start
        // up to 5 ms after it was queued.
        if (!m_Clock->WaitFor(PassInterval, stop)) return;
        std::function<void()> task;
        {
            std::lock_guard lock(m_TaskLock);
            if (m_TaskQueue.empty()) continue;
            task = std::move(m_TaskQueue.front());
            m_TaskQueue.pop_front();
        }
        if (!task) continue;
        try {
            task();
        } catch (...) {
            ZVDebugger::Error("[AsyncTaskExecuter] Execute async task error:" + ExceptionText(std::current_exception()));
        }
    }
}

void AsyncTaskExecuter::RunAction(std::function<void()> task, std::function<void()> timeoutOpration, float delay) {
    ReapFinishedRuns();
    auto run = std::make_unique<TimedRun>();
    // The threads refer to the heap object, whose address stays the same when the unique_ptr moves
    // into m_Runs.
    TimedRun& self = *run;
    std::stop_source cancel;
    // With a timeout action, delay 1.5 gives Running = 2 and a wait of 1500 ms; delay 0 gives
    // Running = 1 and no watchdog. The count is set before either thread starts, because each
    // subtracts 1 at its end.
    const bool watched = delay > 0.0f && timeoutOpration;
    self.Running.store(watched ? 2 : 1);
    if (watched) {
        const std::chrono::milliseconds wait(static_cast<long long>(delay * 1000.0f));
        self.Watchdog = std::jthread([this, &self, wait, cancel, timeoutOpration = std::move(timeoutOpration)](
                                         std::stop_token ending) {
            // Ends early when the task finished or the executer goes.
            std::stop_callback onEnding(ending, [cancel]() mutable { cancel.request_stop(); });
            if (m_Clock->WaitFor(wait, cancel.get_token())) {
                ZVDebugger::Info("[AsyncTaskExecuter] Run action timeout...");
                try {
                    timeoutOpration();
                } catch (...) {
                    ZVDebugger::Error("[AsyncTaskExecuter] Run action timeout exeption:" +
                                      ExceptionText(std::current_exception()));
                }
            }
            self.Running.fetch_sub(1);
        });
    }
    self.Task = std::jthread([&self, cancel, task = std::move(task)]() mutable {
        try {
            if (task) task();
            cancel.request_stop();
        } catch (...) {
            ZVDebugger::Error("[AsyncTaskExecuter] Run action error:" + ExceptionText(std::current_exception()));
        }
        self.Running.fetch_sub(1);
    });
    std::lock_guard lock(m_RunsLock);
    m_Runs.push_back(std::move(run));
}

void AsyncTaskExecuter::FinishRuns() {
    std::list<std::unique_ptr<TimedRun>> runs;
    {
        std::lock_guard lock(m_RunsLock);
        runs.swap(m_Runs);
    }
    // Unlike the destructor, this cancels nothing: the watchdog of a task that threw is waited out
    // in full. Runs added after the swap are not waited for.
    for (auto& run : runs) {
        if (run->Task.joinable()) run->Task.join();
        if (run->Watchdog.joinable()) run->Watchdog.join();
    }
}

void AsyncTaskExecuter::ReapFinishedRuns() {
    // Filled under the lock but destroyed after it is released, so the joins don't hold up other
    // users of m_RunsLock.
    std::list<std::unique_ptr<TimedRun>> finished;
    {
        std::lock_guard lock(m_RunsLock);
        for (auto it = m_Runs.begin(); it != m_Runs.end();) {
            if ((*it)->Running.load() == 0) {
                finished.push_back(std::move(*it));
                it = m_Runs.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joining threads that have ended returns at once.
}

}  // namespace dirudu
