#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/singleton/Singleton.h"

namespace dirudu {

// Per-frame and late-frame calls for plain objects, and one-shot actions after a delay in
// real seconds or in frames, each cancelable through its handle. Main thread only.
//
// Each frame: the update listeners in registration order, then the due real-time calls, then
// the due frame calls, each list walked from the most recent call to the oldest. A due call
// leaves its list before its action runs, so an action that throws is not run again.
class Scheduler : public Singleton<Scheduler> {
public:
    class IUpdate {
    public:
        virtual ~IUpdate() = default;
        virtual void Update(float deltaTime) = 0;
    };

    class ILateUpdate {
    public:
        virtual ~ILateUpdate() = default;
        virtual void LateUpdate(float deltaTime) = 0;
    };

    class ICancelable {
    public:
        virtual ~ICancelable() = default;
        virtual void Cancel() = 0;
    };

    class DelayTimeCall : public ICancelable {
    public:
        DelayTimeCall(float executeTime, std::function<void()> action)
            : m_ExecuteTime(executeTime), m_Action(std::move(action)) {}
        float ExecuteTime() const { return m_ExecuteTime; }
        const std::function<void()>& Action() const { return m_Action; }
        bool Canceled() const { return m_Canceled; }
        void Cancel() override { m_Canceled = true; }

    private:
        float m_ExecuteTime;
        std::function<void()> m_Action;
        bool m_Canceled = false;
    };

    class DelayFrameCall : public ICancelable {
    public:
        DelayFrameCall(int executeFrame, std::function<void()> action)
            : m_ExecuteFrame(executeFrame), m_Action(std::move(action)) {}
        int ExecuteFrame() const { return m_ExecuteFrame; }
        const std::function<void()>& Action() const { return m_Action; }
        bool Canceled() const { return m_Canceled; }
        void Cancel() override { m_Canceled = true; }

    private:
        int m_ExecuteFrame;
        std::function<void()> m_Action;
        bool m_Canceled = false;
    };

    // Listeners are held until they unregister; the same one may be registered twice.
    static void ListenUpdate(std::shared_ptr<IUpdate> updater);
    static void UnListenUpdate(const std::shared_ptr<IUpdate>& updater);
    static void ListenLateUpdate(std::shared_ptr<ILateUpdate> updater);
    static void UnListenLateUpdate(const std::shared_ptr<ILateUpdate>& updater);
    // Runs act at the first step whose real time is at least delayTime seconds from now.
    // Without a scheduler (the application is quitting) the handle is already cancelled.
    static std::shared_ptr<ICancelable> Delay(float delayTime, std::function<void()> act);
    // Runs act at the first step of the frame delayFrame frames from now, or later.
    static std::shared_ptr<ICancelable> DelayFrame(int delayFrame, std::function<void()> act);

    void RegisterUpdate(std::shared_ptr<IUpdate> updater);
    void UnRegisterUpdate(const std::shared_ptr<IUpdate>& updater);
    void RegisterLateUpdate(std::shared_ptr<ILateUpdate> updater);
    void UnRegisterLateUpdate(const std::shared_ptr<ILateUpdate>& updater);
    std::shared_ptr<ICancelable> RegisterDelayTimeCall(float execTime, std::function<void()> act);
    std::shared_ptr<ICancelable> RegisterDelayFrameCall(int frameCount, std::function<void()> act);

    void Update() override;
    void LateUpdate() override;

private:
    std::vector<std::shared_ptr<IUpdate>> m_UpdateList;
    std::vector<std::shared_ptr<ILateUpdate>> m_LateUpdateList;
    std::vector<std::shared_ptr<DelayTimeCall>> m_DelayTimeCalls;
    std::vector<std::shared_ptr<DelayFrameCall>> m_DelayFrameCalls;
};

} // namespace dirudu
