#include "framework/tasks/TaskManager.h"

#include "engine/time/Time.h"
#include "framework/tasks/AsyncTask.h"

namespace dirudu {

void TaskManager::Enqueue(std::shared_ptr<AsyncTask> task) {
    if (!task)
        return;
    if (availableTasks() < 1)
        m_PendingTasks.push_back(std::move(task));
    else
        m_RunningTasks.push_back(std::move(task));
}

void TaskManager::ProcessFinishedTask(const std::shared_ptr<AsyncTask>& task) {
    task->OnCompleted();
    while (!m_PendingTasks.empty()) {
        std::shared_ptr<AsyncTask> next = std::move(m_PendingTasks.front());
        m_PendingTasks.pop_front();
        if (next->IsAborted()) {
            next->OnCompleted();
            continue;
        }
        m_RunningTasks.push_back(std::move(next));
        break;
    }
}

const std::shared_ptr<AsyncTask>& TaskManager::CompletedTask() {
    if (!m_CompletedTask) {
        m_CompletedTask = std::make_shared<AsyncTask>();
        m_CompletedTask->RunAsync();
    }
    return m_CompletedTask;
}

void TaskManager::Update() {
    const float elapsed = engine::Time::deltaTime();
    // By position, re-reading the length: tasks appended during the walk are stepped this frame.
    for (std::size_t i = 0; i < m_RunningTasks.size();) {
        std::shared_ptr<AsyncTask> task = m_RunningTasks[i];
        if (task->OnUpdate(elapsed)) {
            ++i;
            continue;
        }
        m_RunningTasks.erase(m_RunningTasks.begin() + static_cast<std::ptrdiff_t>(i));
        ProcessFinishedTask(task);
    }
}

} // namespace dirudu
