#pragma once

#include <functional>
#include <vector>

#include "foundation/singleton/Singleton.h"

namespace dirudu {

// One registration of DelayActionManager.
class TimerData {
public:
    TimerData(int id, std::function<void()> callBack, float leftTime, bool loop, float loopTime)
        : m_ID(id), m_CallBack(std::move(callBack)), m_Loop(loop), m_LeftTime(leftTime), m_LoopTime(loopTime) {}

    // Counts `interval` seconds down; when due runs the callback, then carries the overshoot into
    // the next period of a loop or finishes a one-shot. A throwing callback is logged with the
    // timer's id and is handled as a run, so a one-shot is not run again.
    void Tick(float interval);
    void PauseTimer() { m_Pause = true; }
    void ResumeTimer() { m_Pause = false; }
    void RemoveTimer() { m_Delete = true; }

    int ID() const { return m_ID; }
    bool Pause() const { return m_Pause; }
    void SetPause(bool value) { m_Pause = value; }
    bool Delete() const { return m_Delete; }
    void SetDelete(bool value) { m_Delete = value; }
    const std::function<void()>& callBack() const { return m_CallBack; }
    void SetCallBack(std::function<void()> value) { m_CallBack = std::move(value); }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool value) { m_Loop = value; }
    float LeftTime() const { return m_LeftTime; }
    void SetLeftTime(float value) { m_LeftTime = value; }
    float LoopTime() const { return m_LoopTime; }
    void SetLoopTime(float value) { m_LoopTime = value; }

private:
    int m_ID = 0;
    bool m_Pause = false;
    bool m_Delete = false;
    std::function<void()> m_CallBack;
    bool m_Loop = false;
    float m_LeftTime = 0.0f;
    float m_LoopTime = 0.0f;
};

// Callbacks run after a delay of scaled frame time, once or every LoopTime seconds, in the order
// they were added. Ids start at 1000 and are never negative, so callers hold -1 for none. The
// manager holds the callbacks, not their owners: whoever goes away cancels its ids. Main thread only.
class DelayActionManager : public Singleton<DelayActionManager> {
public:
    // Schedules `callBack` `leftTime` seconds from now, repeating every `loopTime` seconds when
    // `loop` is set; answers the registration's id.
    int AddDelayEvent(std::function<void()> callBack, float leftTime, bool loop = false, float loopTime = 0.0f);
    // The callback does not run again; false when no registration has that id.
    bool RemoveDelayEvent(int id);
    bool PauseTimerEvent(int id);
    bool ResumeTimerEvent(int id);
    void StartTime() { m_Timing = true; }
    int NextID() { return m_IdentityID++; }

    // One pass: every live registration is ticked once, those added meanwhile included, then the
    // finished ones are dropped.
    void OnTick(float deltaTime);

    void Update() override;

private:
    TimerData* Find(int id);

    int m_IdentityID = 1000;
    // Entries are never moved while a pass runs: callbacks may add to the list.
    std::vector<std::unique_ptr<TimerData>> m_TimeList;
    bool m_Timing = false;
};

}  // namespace dirudu
