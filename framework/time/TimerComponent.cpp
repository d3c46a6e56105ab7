#include "framework/time/TimerComponent.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace dirudu {

void TimerComponent::Init() {
    Instance();
}

void TimerComponent::AddTask(float timeDelay, bool repeat, Action callback) {
    RemoveTask(callback);
    m_TaskList.push_back(TimeTask::Create(timeDelay, repeat, std::move(callback)));
}

bool TimerComponent::RemoveTask(const Action& callback) {
    if (!callback)
        return false;
    return RemoveWhere([&](TimeTask& task) { return task.Compare(callback); });
}

void TimerComponent::Shutdown() {
    for (const auto& task : m_TaskList)
        task->Clear();
    m_TaskList.clear();
}

void TimerComponent::Destroy() {
    Shutdown();
}

void TimerComponent::OnDestroy() {
    Destroy();
    Singleton<TimerComponent>::OnDestroy();
}

void TimerComponent::Update() {
    const float dt = engine::Time::deltaTime();
    // By position, re-reading the length: a task added by a callback is ticked in this frame.
    for (std::size_t i = 0; i < m_TaskList.size(); ++i) {
        std::shared_ptr<TimeTask> task = m_TaskList[i];
        if (task->Tick(dt))
            m_DeleteList.push_back(std::move(task));
    }
    for (const auto& finished : m_DeleteList) {
        auto it = std::find(m_TaskList.begin(), m_TaskList.end(), finished);
        if (it != m_TaskList.end())
            m_TaskList.erase(it);
    }
    m_DeleteList.clear();
}

} // namespace dirudu
