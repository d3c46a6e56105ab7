#include "foundation/timing/DelayActionManager.h"

#include <exception>

#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void TimerData::Tick(float interval) {
    m_LeftTime -= interval;
    if (m_LeftTime > 0.0f) return;
    try {
        if (m_CallBack) m_CallBack();
    } catch (const std::exception& error) {
        ZVLogger::Error("[DelayActionManager] timer {0} failed: {1}", m_ID, error.what());
    } catch (...) {
        ZVLogger::Error("[DelayActionManager] timer {0} failed", m_ID);
    }
    if (m_Loop)
        m_LeftTime += m_LoopTime;
    else
        m_Delete = true;
}

int DelayActionManager::AddDelayEvent(std::function<void()> callBack, float leftTime, bool loop, float loopTime) {
    const int id = NextID();
    m_TimeList.push_back(std::make_unique<TimerData>(id, std::move(callBack), leftTime, loop, loopTime));
    m_Timing = true;
    return id;
}

TimerData* DelayActionManager::Find(int id) {
    for (const std::unique_ptr<TimerData>& timer : m_TimeList)
        if (timer->ID() == id) return timer.get();
    return nullptr;
}

bool DelayActionManager::RemoveDelayEvent(int id) {
    TimerData* timer = Find(id);
    if (!timer) return false;
    timer->RemoveTimer();
    return true;
}

bool DelayActionManager::PauseTimerEvent(int id) {
    TimerData* timer = Find(id);
    if (!timer) return false;
    timer->PauseTimer();
    return true;
}

bool DelayActionManager::ResumeTimerEvent(int id) {
    TimerData* timer = Find(id);
    if (!timer) return false;
    timer->ResumeTimer();
    return true;
}

void DelayActionManager::OnTick(float deltaTime) {
    if (!m_Timing) return;
    // By index, with the length read at every step: callbacks may append, which may move the
    // pointers but never the entries themselves.
    for (std::size_t i = 0; i < m_TimeList.size(); ++i) {
        TimerData* timer = m_TimeList[i].get();
        if (!timer->Delete() && !timer->Pause()) timer->Tick(deltaTime);
    }
    for (std::size_t i = m_TimeList.size(); i-- > 0;)
        if (m_TimeList[i]->Delete()) m_TimeList.erase(m_TimeList.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_TimeList.empty()) m_Timing = false;
}

void DelayActionManager::Update() { OnTick(engine::Time::deltaTime()); }

}  // namespace dirudu
