#include "framework/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace dirudu {

namespace {

template <class T>
void RemoveFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

// Walks the calls present at the start from the last to the first; a cancelled call leaves
// without running, a due one leaves and then runs.
template <class Call, class IsDue>
void RunDueCalls(std::vector<std::shared_ptr<Call>>& calls, IsDue isDue) {
    for (std::size_t i = calls.size(); i-- > 0;) {
        if (i >= calls.size())
            continue;
        std::shared_ptr<Call> call = calls[i];
        if (call->Canceled()) {
            calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (isDue(*call)) {
            calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
            if (call->Action())
                call->Action()();
        }
    }
}

} // namespace

void Scheduler::ListenUpdate(std::shared_ptr<IUpdate> updater) {
    if (engine::Ref<Scheduler> scheduler = Instance())
        scheduler->RegisterUpdate(std::move(updater));
}

void Scheduler::UnListenUpdate(const std::shared_ptr<IUpdate>& updater) {
    if (engine::Ref<Scheduler> scheduler = Instance())
        scheduler->UnRegisterUpdate(updater);
}

void Scheduler::ListenLateUpdate(std::shared_ptr<ILateUpdate> updater) {
    if (engine::Ref<Scheduler> scheduler = Instance())
        scheduler->RegisterLateUpdate(std::move(updater));
}

void Scheduler::UnListenLateUpdate(const std::shared_ptr<ILateUpdate>& updater) {
    if (engine::Ref<Scheduler> scheduler = Instance())
        scheduler->UnRegisterLateUpdate(updater);
}

std::shared_ptr<Scheduler::ICancelable> Scheduler::Delay(float delayTime, std::function<void()> act) {
    if (engine::Ref<Scheduler> scheduler = Instance())
        return scheduler->RegisterDelayTimeCall(engine::Time::realtimeSinceStartup() + delayTime, std::move(act));
    auto cancelled = std::make_shared<DelayTimeCall>(0.0f, nullptr);
    cancelled->Cancel();
    return cancelled;
}

std::shared_ptr<Scheduler::ICancelable> Scheduler::DelayFrame(int delayFrame, std::function<void()> act) {
    if (engine::Ref<Scheduler> scheduler = Instance())
        return scheduler->RegisterDelayFrameCall(engine::Time::frameCount() + delayFrame, std::move(act));
    auto cancelled = std::make_shared<DelayFrameCall>(0, nullptr);
    cancelled->Cancel();
    return cancelled;
}

void Scheduler::RegisterUpdate(std::shared_ptr<IUpdate> updater) {
    if (updater)
        m_UpdateList.push_back(std::move(updater));
}

void Scheduler::UnRegisterUpdate(const std::shared_ptr<IUpdate>& updater) {
    RemoveFirst(m_UpdateList, updater);
}

void Scheduler::RegisterLateUpdate(std::shared_ptr<ILateUpdate> updater) {
    if (updater)
        m_LateUpdateList.push_back(std::move(updater));
}

void Scheduler::UnRegisterLateUpdate(const std::shared_ptr<ILateUpdate>& updater) {
    RemoveFirst(m_LateUpdateList, updater);
}

std::shared_ptr<Scheduler::ICancelable> Scheduler::RegisterDelayTimeCall(float execTime, std::function<void()> act) {
    auto call = std::make_shared<DelayTimeCall>(execTime, std::move(act));
    m_DelayTimeCalls.push_back(call);
    return call;
}

std::shared_ptr<Scheduler::ICancelable> Scheduler::RegisterDelayFrameCall(int frameCount, std::function<void()> act) {
    auto call = std::make_shared<DelayFrameCall>(frameCount, std::move(act));
    m_DelayFrameCalls.push_back(call);
    return call;
}

void Scheduler::Update() {
    const int frame = engine::Time::frameCount();
    const float now = engine::Time::realtimeSinceStartup();
    const float deltaTime = engine::Time::deltaTime();

    for (std::size_t i = 0; i < m_UpdateList.size(); ++i) {
        std::shared_ptr<IUpdate> updater = m_UpdateList[i];
        updater->Update(deltaTime);
    }
    RunDueCalls(m_DelayTimeCalls, [now](const DelayTimeCall& call) { return call.ExecuteTime() <= now; });
    RunDueCalls(m_DelayFrameCalls, [frame](const DelayFrameCall& call) { return call.ExecuteFrame() <= frame; });
}

void Scheduler::LateUpdate() {
    const float deltaTime = engine::Time::deltaTime();
    for (std::size_t i = 0; i < m_LateUpdateList.size(); ++i) {
        std::shared_ptr<ILateUpdate> updater = m_LateUpdateList[i];
        updater->LateUpdate(deltaTime);
    }
}

} // namespace dirudu
