#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/SessionState.h"
#include "sdk/core/SingleTon.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/device/GlassesDisconnectReason.h"
#include "sdk/core/device/GlassesEventType.h"
#include "sdk/core/session/ZVSessionParts.h"

namespace dirudu {

class DIRoraveError;
class ILifecycle;
class ISessionRenderer;
class ISessionTracking;
class ISessionVirtualDisplayer;
class NativeInterface;
class ZVNotificationListener;
class ZVTrackingModeChangedListener;
class ZVSessionBehaviour;
class ZVSessionConfig;

// The glasses session, one per process: created, started, paused, resumed and destroyed by the
// session component, it drives the device, the tracking, the trackables and the renderer in a
// fixed order. Slow native steps run on the SDK worker thread in queue order; everything else,
// the lifecycle included, on the main thread. The state is read from any thread.
//
// Errors of the SDK reach OprateInitException on the main thread: Normal ones are raised as
// OnKernalError; the first High one fails the session for the rest of the process (starting,
// pausing, resuming, recentring and configuring then do nothing), removes the SDK's scene objects
// and shows the glasses error tip, whose confirmation quits the application.
class ZVSessionManager : public SingleTon<ZVSessionManager> {
public:
    // Errors of level Normal, on the main thread.
    static ZVEvent<const DIRoraveError&> OnKernalError;
    // Raised by the head pose tracker right after its own events of these names.
    static ZVEvent<> OnHMDPoseReady;
    static ZVEvent<> OnHMDLostTracking;
    static ZVEvent<TrackingType, TrackingType> OnChangeTrackingMode;
    // The glasses were put on or taken off, on the main thread.
    static ZVEvent<GlassesEventType> OnGlassesStateChanged;
    // The glasses went (unplugged, quit or sleep notice), on a thread-pool thread.
    static ZVEvent<GlassesDisconnectReason> OnGlassesDisconnect;

    ZVSessionManager();
    ~ZVSessionManager();

    // The parts the session makes and drives (see ZVSessionParts).
    ZVSessionParts& Parts() { return m_Parts; }

    // The lifecycle, called by the session component.
    void CreateSession(const engine::Ref<ZVSessionBehaviour>& session);
    void StartSession();
    void DisableSession();
    void ResumeSession();
    void DestroySession();

    // Queues the configuration for the native session; refused (with an error line) while the
    // session is not created, paused, destroyed or failed.
    void SetConfiguration(const std::shared_ptr<ZVSessionConfig>& config);
    // Queues a recentre of the tracking while the session runs.
    void Recenter();
    // The error entry; main thread. Other exceptions than the SDK's errors are only logged.
    void OprateInitException(std::exception_ptr error);

    // The tip of an error ("Error Code-5, Please connect your Zelvo Glasses."), and its
    // description alone; the unknown-error tip for anything else, also for no error.
    static std::string GetErrorTip(const std::exception* error);
    static std::string GetErrorTipDesc(const std::exception* error);

    SessionState sessionState() const { return m_SessionState.load(); }
    void SetSessionState(SessionState state) { m_SessionState.store(state); }
    dirudu::LostTrackingReason lostTrackingReason() const { return m_LostTrackingReason.load(); }
    void SetLostTrackingReason(dirudu::LostTrackingReason reason) { m_LostTrackingReason.store(reason); }
    // The state is neither UnInitialized nor Destroyed.
    bool IsInitialized() const;
    // Set by the first High error, for the rest of the process.
    bool IsSessionError() const { return m_IsSessionError; }

    // The component that created the session.
    engine::Ref<ZVSessionBehaviour> SessionBehaviour() const;
    // The configuration of the session last created; null before one or without one. Any thread.
    std::shared_ptr<ZVSessionConfig> SessionConfig() const;
    // The session's head-pose tracker, or nothing before the session found one.
    engine::Ref<ZVHMDPoseTracker> HMDPoseTracker() const { return m_HMDPoseTracker; }
    void SetHMDPoseTracker(engine::Ref<ZVHMDPoseTracker> tracker) { m_HMDPoseTracker = tracker; }
    // The transform that stands for the user's head: the tracker's centre anchor when there is
    // one, else the main camera's transform; nothing without either.
    engine::Ref<engine::Transform> CenterCameraAnchor() const;
    // The transforms of the tracker's eye cameras; nothing without a tracker.
    engine::Ref<engine::Transform> LeftCameraAnchor() const;
    engine::Ref<engine::Transform> RightCameraAnchor() const;

    // The parts of the current session; null when not given or before the first session.
    std::shared_ptr<NativeInterface> NativeAPI() const;
    // Any thread: the tracking gives the session a holder when it has none.
    void SetNativeAPI(std::shared_ptr<NativeInterface> native);
    const std::shared_ptr<ISessionTracking>& TrackingSubSystem() const { return m_TrackingSystem; }
    const std::shared_ptr<ILifecycle>& TrackableFactory() const { return m_TrackableFactory; }
    ISessionRenderer* ZVRenderer() const;
    engine::Ref<ZVNotificationListener> NotificationListener() const;
    // The tracking-mode change listener of the session made last; null before.
    const std::shared_ptr<ZVTrackingModeChangedListener>& TrackingLostListener() const { return m_TrackingLostListener; }
    // Set by the virtual displayer itself when it starts: a behaviour that is an
    // ISessionVirtualDisplayer.
    void SetVirtualDisplayer(const engine::Ref<engine::Behaviour>& displayer);
    ISessionVirtualDisplayer* VirtualDisplayer() const;

    // Forgets every session and the failure, as at process start, keeping the parts: for test
    // fixtures that run many sessions in one process.
    void Reset();

private:
    engine::Routine StartSessionRoutine();
    void ShowErrorTips(const DIRoraveError& error);
    void LoadNotificationListener();
    void OnPreUpdate();
    void LogStateWhileNotRunning(SessionState state);
    void ApplyPauseWhenRunning();

    std::atomic<dirudu::LostTrackingReason> m_LostTrackingReason{dirudu::LostTrackingReason::INITIALIZING};
    std::atomic<SessionState> m_SessionState{SessionState::UnInitialized};
    engine::Ref<engine::Behaviour> m_SessionBehaviour;
    engine::Ref<ZVHMDPoseTracker> m_HMDPoseTracker;
    std::shared_ptr<NativeInterface> m_NativeAPI;
    engine::Ref<engine::Behaviour> m_ZVRenderer;
    engine::Ref<engine::Behaviour> m_VirtualDisplayer;
    std::shared_ptr<ILifecycle> m_TrackableFactory;
    std::shared_ptr<ISessionTracking> m_TrackingSystem;
    engine::Ref<engine::Behaviour> m_NotificationListener;
    std::shared_ptr<ZVTrackingModeChangedListener> m_TrackingLostListener;
    bool m_IsSessionError = false;

    // A pause that came before the tracking started, applied once the session runs.
    bool m_PauseWhenRunning = false;
    // Orders the worker's start of the tracking with a destroy on the main thread.
    std::mutex m_StartLock;
    mutable std::mutex m_ConfigLock;
    std::shared_ptr<ZVSessionConfig> m_SessionConfig;
    mutable std::mutex m_NativeLock;

    // The pre-update's line for a session that does not run: once per state, then once a second.
    SessionState m_LoggedState = SessionState::Running;
    float m_LoggedAt = 0.0f;
    int m_LogRepeats = 0;

    ZVSessionParts m_Parts;
};

}  // namespace dirudu
