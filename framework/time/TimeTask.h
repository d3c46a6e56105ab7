#pragma once

#include <memory>

#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// A delayed or repeating callback of the timer component, ticked with frame time. It runs
// once its accumulated time is strictly greater than its delay; the overshoot carries over.
class TimeTask {
public:
    virtual ~TimeTask() = default;

    static std::shared_ptr<TimeTask> Create(float timeDelay, bool repeat, Action callback);
    static void Release(const std::shared_ptr<TimeTask>& task);

    void Init(float timeDelay, bool repeat, Action callback);
    // True when the task is finished and leaves the timer's list.
    virtual bool Tick(float dt);
    virtual void RunTask();
    virtual void Clear();
    bool Compare(const Action& callback) const { return m_CallBack && m_CallBack == callback; }

    float TimeDelay() const { return m_TimeDelay; }
    bool IsRepeat() const { return m_IsRepeat; }
    float CurTime() const { return m_CurTime; }

protected:
    float m_TimeDelay = 0.0f;
    bool m_IsRepeat = false;
    float m_CurTime = 0.0f;
    Action m_CallBack;
};

// A timer task whose callback takes an argument given when it is scheduled.
template <class T>
class TimeTaskWithParam : public TimeTask {
public:
    using Callback = Delegate<void(T)>;

    static std::shared_ptr<TimeTaskWithParam> Create(float timeDelay, bool repeat, Callback callback, T param) {
        auto task = std::make_shared<TimeTaskWithParam>();
        task->Init(timeDelay, repeat, std::move(callback), std::move(param));
        return task;
    }
    static void Release(const std::shared_ptr<TimeTaskWithParam>& task) {
        if (task)
            task->Clear();
    }

    void Init(float timeDelay, bool repeat, Callback callback, T param) {
        TimeTask::Init(timeDelay, repeat, nullptr);
        m_Param = std::move(param);
        m_CallBack = std::move(callback);
    }
    void RunTask() override {
        if (m_CallBack)
            m_CallBack(m_Param);
    }
    void Clear() override {
        m_Param = T();
        m_CallBack = nullptr;
        TimeTask::Clear();
    }
    bool Compare(const Callback& callback) const { return m_CallBack && m_CallBack == callback; }

private:
    T m_Param{};
    Callback m_CallBack;
};

} // namespace dirudu
