/*
 * Brings the glasses device up and down and ends the process when the glasses go. Init obtains a
 * subsystem, from a registered descriptor or the SDK's own registry, starts it and hooks its wear
 * and disconnect events. A disconnect moves to an executer task, which tells the listeners and
 * then either kills the process or lets it go on, with a timeout as watchdog. Two locks split the
 * state: one in DeviceSource for where the device comes from, m_Lock for how far Init has come.
 */
#include "sdk/core/ZVDevice.h"

#include <chrono>
#include <future>
#include <vector>

#include "engine/app/Application.h"
#include "engine/host/MainThread.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaClass.h"
#include "phone/JavaVM.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/device/ZVDeviceSubsystemDescriptor.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/subsystems/ZVSubsystemManager.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/core/tools/ZVTools.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// Raised from the handlers below, which receive the subsystem's events of the same names and pass
// them on here first, then to ZVSessionManager's.
ZVEvent<ZVDevice::GlassesEventType> ZVDevice::OnGlassesStateChanged;
ZVEvent<GlassesDisconnectReason> ZVDevice::OnGlassesDisconnect;

namespace {

// Where the device comes from, and what the process keeps of the Android side.
struct DeviceSource {
    // Guards the fields below. It is not recursive, so code that holds it must not call
    // Subsystem(), Executer() or RegisterDescriptor().
    std::mutex Lock;
    ZVDevice::Descriptor Descriptor;
    std::shared_ptr<ZVDeviceSubsystem> Subsystem;
    // Subsystem is the SDK's own (the registry keeps it; the pointer owns nothing).
    bool OwnMade = false;
    // Not owned; null selects the shared AsyncTaskExecuter.
    AsyncTaskExecuter* Executer = nullptr;
    phone::JavaObject Activity;
};

DeviceSource& Source() {
    static DeviceSource source;
    return source;
}

// Null when no registered descriptor carries the SDK's id; Init then reports the device as not
// available.
ZVDeviceSubsystem* MakeOwnSubsystem() {
    std::vector<ZVDeviceSubsystemDescriptor*> descriptors;
    ZVSubsystemManager::GetSubsystemDescriptors(descriptors);
    ZVDeviceSubsystem* made = nullptr;
    for (ZVDeviceSubsystemDescriptor* descriptor : descriptors)
        if (descriptor->id() == ZVDeviceSubsystemDescriptor::Name) made = descriptor->Create();
    return made;
}

AsyncTaskExecuter& Executer() {
    DeviceSource& source = Source();
    std::lock_guard lock(source.Lock);
    // The lock covers reading the pointer, not the use of the executer, so a replacement must
    // outlive the tasks given to it.
    return source.Executer != nullptr ? *source.Executer : AsyncTaskExecuter::Instance();
}

// The hosting activity through the engine's Android side; nothing off Android or without a phone.
phone::JavaObject ReadActivity() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return {};
    try {
        return NativeActivity::CurrentActivity();
    } catch (const std::exception& error) {
        // A failure here is no reason to stop Init: the empty object goes on to the library as a
        // null activity.
        ZVDebugger::Warning(std::string("[ZVDevice] No Android activity to hand the glasses: ") + error.what());
        return {};
    }
}

// Runs the action on the main thread and waits for it: directly when already there. An action the
// main thread can no longer run (its dispatcher went) ends the wait with an error.
void RunOnMainThread(const std::function<void()>& action) {
    // Queueing from the main thread and then waiting would block the very thread that has to run
    // the action.
    if (engine::MainThread::IsMainThread()) {
        action();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    MainThreadDispather::QueueOnMainThread([done, action] {
        try {
            action();
            done->set_value();
        } catch (...) {
            // Carries the action's exception across threads; finished.get() throws it again in the
            // waiting caller.
            done->set_exception(std::current_exception());
        }
    });
    // Gives up this function's share of the promise. If the queue then drops the action without
    // running it, the last share goes with it and get() throws a broken-promise error; with the
    // share kept, the wait would never end.
    done.reset();
    finished.get();
}

void KillProcess() {
    try {
        phone::ScopedJavaThread attached;
        phone::JavaObject activity;
        {
            DeviceSource& source = Source();
            std::lock_guard lock(source.Lock);
            // Copied under the lock but used after it is released, so the Java call to finish does
            // not hold up other users of the source.
            activity = source.Activity;
        }
        if (activity) activity.Call("finish");
        const phone::JavaClass process("android.os.Process");
        process.CallStatic("killProcess", process.CallStatic<std::int32_t>("myPid"));
    } catch (const std::exception& error) {
        // Without the Android side the engine ends the run.
        ZVDebugger::Error(std::string("[ZVDevice] ForceKill: the process could not be killed: ") + error.what());
        engine::Application::Quit(0);
    }
}

}  // namespace

// ------------------------------------------------------------------ the device

void ZVDevice::RegisterDescriptor(Descriptor descriptor) {
    std::shared_ptr<ZVDeviceSubsystem> own;
    {
        DeviceSource& source = Source();
        std::lock_guard lock(source.Lock);
        // A subsystem the SDK made itself is stopped when replaced; one from a descriptor merely
        // loses this reference, and stopping it is left to its owner.
        if (source.OwnMade) own = source.Subsystem;
        source.Descriptor = std::move(descriptor);
        source.Subsystem.reset();
        source.OwnMade = false;
    }
    // Stop runs after the block above has released the lock, so it may itself reach code that
    // takes that lock.
    if (own) own->Stop();
    ZVDevice& device = Instance();
    std::lock_guard lock(device.m_Lock);
    // Clearing all three makes the next Init a full first start, even after one that failed.
    device.m_IsInitialized = false;
    device.m_IsDestroyed = false;
    device.m_InitException = nullptr;
}

std::shared_ptr<ZVDeviceSubsystem> ZVDevice::Subsystem() {
    DeviceSource& source = Source();
    std::lock_guard lock(source.Lock);
    if (source.Subsystem) return source.Subsystem;
    if (source.Descriptor) {
        // Runs with the lock held, so a descriptor must not call back into Subsystem() or
        // RegisterDescriptor(). If it returns null, nothing is kept and the next call asks it
        // again.
        source.Subsystem = source.Descriptor();
    } else {
        // Made, not started: before Init it is a device that is not available.
        if (ZVDeviceSubsystem* own = MakeOwnSubsystem()) {
            // Sharing with an empty owner gives a pointer that tests as set but has no count and
            // deletes nothing, which leaves the lifetime to the registry.
            source.Subsystem = std::shared_ptr<ZVDeviceSubsystem>(std::shared_ptr<void>(), own);
            source.OwnMade = true;
        }
    }
    return source.Subsystem;
}

void ZVDevice::Init() { Instance().InitOnce(); }

// Tells three cases apart: a first start does everything, a call while running returns at once,
// and a call after Destroy only starts the subsystem again.
void ZVDevice::InitOnce() {
    bool restart = false;
    {
        std::lock_guard lock(m_Lock);
        // A failed start is final: later calls throw the same error without trying again, until
        // RegisterDescriptor clears it.
        if (m_InitException) std::rethrow_exception(m_InitException);
        if (m_IsInitialized && !m_IsDestroyed) return;
        // Past the check above, an initialized device can only be a destroyed one. Init, Destroy,
        // Init arrives here with true.
        restart = m_IsInitialized;
    }
    try {
        if (!restart) {
            ZVTools::Init();
            MainThreadDispather::Initialize();
            phone::JavaObject activity = ReadActivity();
            {
                DeviceSource& source = Source();
                std::lock_guard lock(source.Lock);
                // Kept so that KillProcess can finish the activity later.
                source.Activity = activity;
            }
            // The result does not matter: the library keeps what it is given.
            ::ZVSDKInitSetAndroidActivity(activity ? activity.Ref().get() : nullptr);
        }
        std::shared_ptr<ZVDeviceSubsystem> subsystem = Subsystem();
        if (!subsystem) throw ZVGlassesNotAvailbleError("Device is not available.");
        subsystem->Start();
        if (!restart) {
            const ZVEvent<GlassesEventType>::Handler wear(this, &ZVDevice::OnGlassesWear);
            const ZVEvent<GlassesDisconnectReason>::Handler disconnect(this, &ZVDevice::OnGlassesDisconnectEvent);
            // RegisterDescriptor can send Init through this part a second time; handlers still
            // attached from the first would otherwise be called twice for one event.
            ZVDeviceSubsystem::OnGlassesStateChanged -= wear;
            ZVDeviceSubsystem::OnGlassesDisconnect -= disconnect;
            subsystem->RegestEvents(wear, disconnect);
        }
        std::lock_guard lock(m_Lock);
        m_IsInitialized = true;
        m_IsDestroyed = false;
    } catch (...) {
        std::lock_guard lock(m_Lock);
        m_InitException = std::current_exception();
        throw;
    }
}

// Needs no earlier Init: Subsystem() makes the device on demand, and when there is none the call
// does nothing.
void ZVDevice::Pause() {
    if (std::shared_ptr<ZVDeviceSubsystem> subsystem = Subsystem()) subsystem->Pause();
}

void ZVDevice::Resume() {
    if (std::shared_ptr<ZVDeviceSubsystem> subsystem = Subsystem()) subsystem->Resume();
}

void ZVDevice::Destroy() {
    if (std::shared_ptr<ZVDeviceSubsystem> subsystem = Subsystem()) subsystem->Stop();
    ZVDevice& device = Instance();
    std::lock_guard lock(device.m_Lock);
    // Before a first Init the flag stays false, so that Init still does its full set-up.
    if (device.m_IsInitialized) device.m_IsDestroyed = true;
}

// ------------------------------------------------------------------ glasses events

void ZVDevice::OnGlassesWear(GlassesEventType eventType) {
    ZVDebugger::Info(eventType == GlassesEventType::PutOn ? "[ZVDevice] Glasses put on" : "[ZVDevice] Glasses put off");
    if (OnGlassesStateChanged.Count() > 0) OnGlassesStateChanged.Invoke(eventType);
    if (ZVSessionManager::OnGlassesStateChanged.Count() > 0) ZVSessionManager::OnGlassesStateChanged.Invoke(eventType);
}

void ZVDevice::OnGlassesDisconnectEvent(GlassesDisconnectReason reason) {
    ZVDebugger::Info("[ZVDevice] OnGlassesDisconnectEvent:" + ToString(reason));
    // Listeners and release may take long, so they run as a task and the thread that reported the
    // disconnect is not held up.
    Executer().RunAction([this, reason] { HandleDisconnect(reason); },
                         [] {
                             ZVDebugger::Error("[ZVDevice] Release sdk timeout, force kill the process!!!");
                             // Kills without releasing, because the release may be the very step
                             // that hangs.
                             ForceKill(false);
                         },
                         SDK_RELEASE_TIMEOUT);
}

void ZVDevice::HandleDisconnect(GlassesDisconnectReason reason) {
    // A pool thread: the listeners reach the phone's Java side from it (analytics, messaging, the
    // activity), as the SDK's threads may on the phone.
    phone::ScopedJavaThread attached;
    // Each listener on its own: one that throws must not keep the session's event from being raised.
    OnGlassesDisconnect.InvokeGuarded(&ZVDeviceSubsystem::LogDisconnectListenerError, reason);
    ZVSessionManager::OnGlassesDisconnect.InvokeGuarded(&ZVDeviceSubsystem::LogDisconnectListenerError, reason);

    const std::shared_ptr<ZVSessionConfig> config = ZVSessionManager::Instance().SessionConfig();
    // Without a session configuration, the value of a default-constructed one decides.
    const bool killWhileSwitching = config ? config->ForceKillWhileGlassSwitchMode : ZVSessionConfig().ForceKillWhileGlassSwitchMode;
    // Just one combination lets the process live: NOTIFY_TO_QUIT_APP with the setting off. The
    // same reason with the setting on kills it, as does any other reason whatever the setting.
    const bool forceKill = reason != GlassesDisconnectReason::NOTIFY_TO_QUIT_APP || killWhileSwitching;
    ZVDebugger::Info("[ZVDevice] OnGlassesDisconnectEvent: forceKill={0}, ForceKillWhileGlassSwitchMode={1}", forceKill,
                     killWhileSwitching);
    // The decision is taken: whatever it throws, the task returns, so that the watchdog does not
    // kill a process that was meant to go on.
    try {
        if (forceKill) {
            ForceKill(true);
        } else {
            ZVDeviceSubsystem::ResetStateOnNextResume();
        }
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZVDevice] OnGlassesDisconnectEvent: ") + error.what());
    } catch (...) {
        ZVDebugger::Error("[ZVDevice] OnGlassesDisconnectEvent: unknown exception");
    }
}

// ------------------------------------------------------------------ ending the process

void ZVDevice::ReleaseSDK() {
    ZVDebugger::Info("[ZVDevice] Start to release sdk");
    // The steady clock is immune to changes of the system time. The measured span includes the
    // wait until the main thread gets to the action.
    const auto started = std::chrono::steady_clock::now();
    // The session destroys scene objects: only the main thread may.
    RunOnMainThread([] { ZVSessionManager::Instance().DestroySession(); });
    const auto cost = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    ZVDebugger::Info("[ZVDevice] Release sdk end, cost:{0} ms", static_cast<std::int64_t>(cost.count()));
}

void ZVDevice::ForceKill(bool needrelease) {
    ZVDebugger::Info("[ZVDevice] ForceKill: release={0}", needrelease);
    std::exception_ptr releaseError;
    if (needrelease) {
        try {
            ReleaseSDK();
        } catch (...) {
            // Held back so that a failed release cannot prevent the kill. It is thrown again only
            // if KillProcess returns, as it can when the fallback merely asks the engine to quit.
            releaseError = std::current_exception();
        }
    }
    KillProcess();
    if (releaseError) std::rethrow_exception(releaseError);
}

void ZVDevice::QuitApp() {
    ZVDebugger::Info("[ZVDevice] Start To Quit Application.");
    ForceKill(true);
}

// ------------------------------------------------------------------ fixtures

void ZVDevice::UseExecuter(AsyncTaskExecuter* executer) {
    DeviceSource& source = Source();
    std::lock_guard lock(source.Lock);
    source.Executer = executer;
}

void ZVDevice::Reset() {
    // Must come before the lock below, since it takes the same lock itself.
    RegisterDescriptor(nullptr);
    ZVDeviceSubsystem::ClearPlugOutState();
    DeviceSource& source = Source();
    std::lock_guard lock(source.Lock);
    source.Executer = nullptr;
    source.Activity = {};
}

}  // namespace dirudu
