/*
 * Accumulates frame time until the delay is passed, then runs the callback and tells the caller
 * through Tick's result whether to drop the task.
 */
#include "framework/time/TimeTask.h"

#include <exception>
#include <string>

#include "engine/app/Debug.h"

namespace dirudu {

std::shared_ptr<TimeTask> TimeTask::Create(float timeDelay, bool repeat, Action callback) {
    auto task = std::make_shared<TimeTask>();
    task->Init(timeDelay, repeat, std::move(callback));
    return task;
}

void TimeTask::Release(const std::shared_ptr<TimeTask>& task) {
    if (task)
        task->Clear();
}

void TimeTask::Init(float timeDelay, bool repeat, Action callback) {
    m_TimeDelay = timeDelay;
    m_IsRepeat = repeat;
    m_CallBack = std::move(callback);
    m_CurTime = 0.0f;
}

bool TimeTask::Tick(float dt) {
    m_CurTime += dt;
    if (!(m_CurTime > m_TimeDelay))
        return false;
    // Subtracted once per call, so a long frame runs the callback only once: a delay of 1 with dt
    // 2.5 leaves 1.5 for the next tick.
    m_CurTime -= m_TimeDelay;
    try {
        RunTask();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("RunTask Error! ") + error.what());
    } catch (...) {
        engine::Debug::LogError("RunTask Error! unknown exception");
    }
    // Read after the callback, so a repeating task survives an exception but ends if its callback
    // cleared it.
    return !m_IsRepeat;
}

void TimeTask::RunTask() {
    if (m_CallBack)
        m_CallBack();
}

void TimeTask::Clear() {
    m_TimeDelay = 0.0f;
    m_IsRepeat = false;
    m_CurTime = 0.0f;
    m_CallBack = nullptr;
}

} // namespace dirudu
