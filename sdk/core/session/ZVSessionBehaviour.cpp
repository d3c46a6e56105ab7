/*
 * Turns the component's engine callbacks into calls on the session manager. Awake sets the log
 * level, claims the singleton and creates the session; the later callbacks return early when
 * isDirty is set and otherwise forward. Disabling the component and pausing the application lead
 * to the same manager call, as do enabling and resuming.
 */
#include "sdk/core/session/ZVSessionBehaviour.h"

#include "engine/app/Debug.h"
#include "engine/core/ExecutionOrder.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"

namespace dirudu {

ZVSessionBehaviour::ZVSessionBehaviour() {
    // Read when the component is added, after its construction; a new host forgets the orders.
    engine::ExecutionOrder::Set<ZVSessionBehaviour>(NativeConstants::ZVSESSIONBEHAVIOUR_ORDER);
}

void ZVSessionBehaviour::Awake() {
#ifdef NDEBUG
    // With NDEBUG defined the component's LogLevel field decides; without it the field is ignored.
    // The level is applied before the singleton check, so a duplicate changes it too.
    const dirudu::LogLevel level = LogLevel;
#else
    const dirudu::LogLevel level = dirudu::LogLevel::Debug;
#endif
    ZVDebugger::SetLogLevel(level);
    engine::Debug::Log(ToString(level));
    // A duplicate is gone when this returns false.
    if (!AwakeSingleton()) return;
    ZVDebugger::Info("[SessionBehaviour] Awake: CreateSession");
    ZVSessionManager::Instance().CreateSession(engine::Ref<ZVSessionBehaviour>(this));
}

void ZVSessionBehaviour::Start() {
    if (isDirty) return;
    ZVDebugger::Info("[SessionBehaviour] Start: StartSession");
    ZVSessionManager::Instance().StartSession();
}

void ZVSessionBehaviour::OnEnable() {
    if (isDirty) return;
    ZVDebugger::Info("[SessionBehaviour] OnEnable: ResumeSession");
    ZVSessionManager::Instance().ResumeSession();
}

void ZVSessionBehaviour::OnDisable() {
    if (isDirty) return;
    ZVDebugger::Info("[SessionBehaviour] OnDisable: DisableSession");
    ZVSessionManager::Instance().DisableSession();
}

void ZVSessionBehaviour::OnApplicationPause(bool paused) {
    if (isDirty) return;
    ZVDebugger::Info(paused ? "[SessionBehaviour] OnApplicationPause: True" : "[SessionBehaviour] OnApplicationPause: False");
    if (paused) {
        ZVSessionManager::Instance().DisableSession();
    } else {
        ZVSessionManager::Instance().ResumeSession();
    }
}

void ZVSessionBehaviour::OnDestroy() {
    // The check matters here because a duplicate destroys itself: without it, that would end the
    // session of the first component.
    if (isDirty) return;
    ZVDebugger::Info("[SessionBehaviour] OnDestroy: DestroySession");
    DestroySingleton();
    ZVSessionManager::Instance().DestroySession();
}

}  // namespace dirudu
