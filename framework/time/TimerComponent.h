#pragma once

#include <memory>
#include <vector>

#include "foundation/singleton/Singleton.h"
#include "framework/time/TimeTask.h"

namespace dirudu {

// Delayed and repeating callbacks ticked once per frame with the scaled frame time, keyed by
// the callback itself: adding a callback that is already scheduled starts it again from 0.
// Main thread only.
class TimerComponent : public Singleton<TimerComponent> {
public:
    // Creates the component through the singleton.
    static void Init();

    void AddTask(float timeDelay, bool repeat, Action callback);
    template <class T>
    void AddTask(float timeDelay, bool repeat, Delegate<void(T)> callback, T param) {
        RemoveTask<T>(callback);
        m_TaskList.push_back(TimeTaskWithParam<T>::Create(timeDelay, repeat, std::move(callback), std::move(param)));
    }

    // Removes every task of the callback; false for an empty callback or no match. Tasks
    // with an argument never match.
    bool RemoveTask(const Action& callback);
    template <class T>
    bool RemoveTask(const Delegate<void(T)>& callback) {
        if (!callback)
            return false;
        return RemoveWhere([&](TimeTask& task) {
            auto* typed = dynamic_cast<TimeTaskWithParam<T>*>(&task);
            return typed != nullptr && typed->Compare(callback);
        });
    }

    void Shutdown();
    void Destroy();
    std::size_t TaskCount() const { return m_TaskList.size(); }

    void Update() override;

protected:
    void OnDestroy() override;

private:
    template <class Match>
    bool RemoveWhere(Match match) {
        const std::size_t before = m_TaskList.size();
        std::erase_if(m_TaskList, [&](const std::shared_ptr<TimeTask>& task) { return match(*task); });
        return m_TaskList.size() != before;
    }

    std::vector<std::shared_ptr<TimeTask>> m_TaskList;
    std::vector<std::shared_ptr<TimeTask>> m_DeleteList;
};

} // namespace dirudu
