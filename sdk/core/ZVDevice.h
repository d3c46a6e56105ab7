#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "sdk/core/SingleTon.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

class AsyncTaskExecuter;

// The process-wide entry to the glasses: initialises them once, hands the Android activity to the
// native library, owns the device subsystem and forwards the session's pause, resume and destroy to
// it; re-raises the wear and disconnect notices, ends the process when the glasses go (under a
// watchdog of SDK_RELEASE_TIMEOUT) and offers the SDK's orderly exit.
//
// The device is the SDK's own, made from its registered descriptor ("Subsystem.HMD") on the first
// read of Subsystem(); until Init starts it, it is not available and its queries answer "Device is
// not available.". A descriptor registered here replaces it (the layers above stand in glasses of
// their own in their tests). Init, Pause, Resume and
// Destroy run on the main thread; the rest from any thread.
class ZVDevice : public SingleTon<ZVDevice> {
public:
    using Descriptor = std::function<std::shared_ptr<ZVDeviceSubsystem>()>;
    using GlassesEventType = dirudu::GlassesEventType;

    // Seconds the disconnect handling may take before the watchdog ends the process.
    static constexpr float SDK_RELEASE_TIMEOUT = 2.0f;

    // Put on or taken off, on the main thread.
    static ZVEvent<GlassesEventType> OnGlassesStateChanged;
    // The glasses went (unplugged, quit or sleep notice), on a thread-pool thread.
    static ZVEvent<GlassesDisconnectReason> OnGlassesDisconnect;

    // Replaces the descriptor (nullptr: the SDK's own again) and forgets the subsystem made before
    // and whether it was initialised; the SDK's own subsystem is stopped first.
    static void RegisterDescriptor(Descriptor descriptor);
    // The device subsystem: made on the first read, kept; nothing only when no descriptor makes one.
    static std::shared_ptr<ZVDeviceSubsystem> Subsystem();

    // Initialises the glasses once: the SDK's tools and main-thread dispatcher, the activity to the
    // native library, the subsystem's start and its events. A failure is kept and rethrown by every
    // later call without touching the library again. After a Destroy, the next Init starts the
    // subsystem again, so that a session made anew has its glasses.
    static void Init();
    static void Pause();
    static void Resume();
    static void Destroy();

    // Ends the process, releasing the SDK first when asked: the session is destroyed on the main
    // thread (directly when called there, else posted and waited for), then the activity is
    // finished and the process killed through the Android side, also when the release threw,
    // whose exception is passed on afterwards.
    static void ForceKill(bool needrelease);
    // Destroys the session on the main thread and logs what it cost.
    static void ReleaseSDK();
    static void QuitApp();

    // The executer that runs the disconnect handling and its watchdog: the SDK's own, or one with a
    // clock of its own (tests); nullptr restores the SDK's.
    static void UseExecuter(AsyncTaskExecuter* executer);
    // As at process start: the SDK's own device, stopped and not initialised, the glasses
    // connected, the SDK's executer. For fixtures that run many devices in one process.
    static void Reset();

private:
    void InitOnce();
    void OnGlassesWear(GlassesEventType eventType);
    void OnGlassesDisconnectEvent(GlassesDisconnectReason reason);
    void HandleDisconnect(GlassesDisconnectReason reason);

    std::mutex m_Lock;
    bool m_IsInitialized = false;
    bool m_IsDestroyed = false;
    std::exception_ptr m_InitException;
};

}  // namespace dirudu
