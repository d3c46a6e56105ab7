#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "sdk/core/SingleTon.h"
#include "sdk/core/threading/IWaitClock.h"

namespace dirudu {

// The SDK worker: one thread "AsyncTaskExecuter" that, every 5 ms, takes the first queued task
// and runs it, so tasks run one at a time in queue order, at most one a pass. A task that throws
// is logged at Error and the worker goes on. Also runs actions with a watchdog on threads of
// their own. The process has one (Instance()); an executer made with its own clock is for tests.
// Destroying it stops the worker after its running task and drops what is still queued.
class AsyncTaskExecuter : public SingleTon<AsyncTaskExecuter> {
public:
    static constexpr std::chrono::milliseconds PassInterval{5};

    AsyncTaskExecuter();
    explicit AsyncTaskExecuter(std::shared_ptr<IWaitClock> clock);
    ~AsyncTaskExecuter();
    AsyncTaskExecuter(const AsyncTaskExecuter&) = delete;
    AsyncTaskExecuter& operator=(const AsyncTaskExecuter&) = delete;

    // Any thread: queues the task for the worker.
    void RunAction(std::function<void()> task);
    // Any thread: runs `task` on a thread of its own. When `delay` > 0 and `timeoutOpration` is
    // given, a watchdog waits `delay` seconds (whole milliseconds) and then, unless the task has
    // finished, logs "[AsyncTaskExecuter] Run action timeout..." at Info and runs
    // `timeoutOpration`. A task that throws never cancels the watchdog.
    void RunAction(std::function<void()> task, std::function<void()> timeoutOpration, float delay);
    // Waits until every task run by the call above has ended, and its watchdog with it (a task that
    // hangs still ends in its timeout operation). For the end of a program, before what those tasks
    // touch goes away.
    void FinishRuns();

private:
    void WorkerLoop(std::stop_token stop);
    void ReapFinishedRuns();

    struct TimedRun;

    std::shared_ptr<IWaitClock> m_Clock;
    std::mutex m_TaskLock;
    std::deque<std::function<void()>> m_TaskQueue;
    std::mutex m_RunsLock;
    std::list<std::unique_ptr<TimedRun>> m_Runs;
    std::jthread m_Worker;
};

}  // namespace dirudu
