#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "foundation/singleton/Singleton.h"

namespace dirudu {

class AsyncTask;

// Steps every running task once per frame with the scaled frame time, at most maxTasks at a
// time; started tasks beyond that wait in order for a free place. Main thread only.
class TaskManager : public Singleton<TaskManager> {
public:
    int maxTasks = 50;

    int availableTasks() const { return maxTasks - static_cast<int>(m_RunningTasks.size()); }
    void Enqueue(std::shared_ptr<AsyncTask> task);
    // Completes a finished task and gives its place to the oldest pending task that is not aborted.
    void ProcessFinishedTask(const std::shared_ptr<AsyncTask>& task);

    std::size_t RunningCount() const { return m_RunningTasks.size(); }
    std::size_t PendingCount() const { return m_PendingTasks.size(); }
    // The shared task that completes at the next step; made once per manager.
    const std::shared_ptr<AsyncTask>& CompletedTask();

    void Update() override;

private:
    std::deque<std::shared_ptr<AsyncTask>> m_PendingTasks;
    std::vector<std::shared_ptr<AsyncTask>> m_RunningTasks;
    std::shared_ptr<AsyncTask> m_CompletedTask;
};

} // namespace dirudu
