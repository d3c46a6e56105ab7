/*
 * Runs the SDK session as a state machine. CreateSession builds the parts and moves it to
 * Initialized, the routine behind StartSession has the SDK worker start the tracking and set
 * Running, DisableSession and ResumeSession switch between Running and Paused, and DestroySession
 * ends it. Reset then forgets everything, back to UnInitialized. Worker tasks take shared pointers
 * to the parts they use, and the state is atomic because both threads read and change it. A fatal
 * error sets m_IsSessionError, which blocks start, pause, resume and the frame work until Reset.
 */
#include "sdk/core/ZVSessionManager.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "foundation/text/ExceptionText.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/TrackingMode.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVNotificationListener.h"
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/session/IGlassesErrorTip.h"
#include "sdk/core/session/ISessionInput.h"
#include "sdk/core/session/ISessionRenderer.h"
#include "sdk/core/session/ISessionTracking.h"
#include "sdk/core/session/ISessionVirtualDisplayer.h"
#include "sdk/core/session/NativeInterface.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/core/subsystems/ILifecycle.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {

ZVEvent<const DIRoraveError&> ZVSessionManager::OnKernalError;
ZVEvent<> ZVSessionManager::OnHMDPoseReady;
ZVEvent<> ZVSessionManager::OnHMDLostTracking;
ZVEvent<TrackingType, TrackingType> ZVSessionManager::OnChangeTrackingMode;
ZVEvent<GlassesEventType> ZVSessionManager::OnGlassesStateChanged;
ZVEvent<GlassesDisconnectReason> ZVSessionManager::OnGlassesDisconnect;

namespace {

// The first component of the object that is an I, or null.
template <class I>
engine::Ref<engine::Behaviour> FindPart(const engine::Ref<engine::SceneObject>& object) {
    // Each component is tested for the interface with dynamic_cast. The result is kept as a
    // Behaviour reference, and PartOf casts it to the interface again at each use.
    if (!object) return {};
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        engine::Ref<engine::Component> component = object->GetComponentAt(i);
        if (dynamic_cast<I*>(component.Get()) != nullptr) return component.As<engine::Behaviour>();
    }
    return {};
}

template <class I>
I* PartOf(const engine::Ref<engine::Behaviour>& behaviour) {
    return dynamic_cast<I*>(behaviour.Get());
}

}  // namespace

// The parts are a table of factories and hooks. An entry may be unset, so each is tested before it
// is called.
ZVSessionManager::ZVSessionManager() : m_Parts(ZVSessionParts::Own()) {}
ZVSessionManager::~ZVSessionManager() = default;

// ------------------------------------------------------------------ lifecycle

void ZVSessionManager::CreateSession(const engine::Ref<ZVSessionBehaviour>& session) {
    // A session can be made only when there is none or after a destroy; in the other states the
    // call does nothing.
    const SessionState state = m_SessionState.load();
    if (state != SessionState::UnInitialized && state != SessionState::Destroyed) return;
    if (!session) return;

    // As the glasses want it: as many frames as they can take.
    engine::Application::SetTargetFrameRate(240);

    // Compared by identity, so the same component can make its session again after a destroy. A
    // different one arriving while the first is held loses its whole scene object, and the first
    // session is left as it is.
    if (m_SessionBehaviour && m_SessionBehaviour.Get() != session.Get()) {
        ZVDebugger::Error(
            "[ZVSessionManager] Multiple SessionBehaviour components cannot exist in the scene. Destroying the newest.");
        engine::Object::DestroyImmediate(session->sceneObject());
        return;
    }

    m_SessionBehaviour = session;
    // The tracker has to sit on the same scene object as the session behaviour. Without it the
    // state does not advance, and StartSessionRoutine starts nothing.
    m_HMDPoseTracker = session->GetComponent<ZVHMDPoseTracker>();
    if (!m_HMDPoseTracker) {
        ZVDebugger::Error("[ZVSessionManager] Can not find the ZVHMDPoseTracker in the ZVSessionBehaviour object.");
        OprateInitException(
            std::make_exception_ptr(ZVMissingKeyComponentError("Missing the key component of 'ZVHMDPoseTracker'.")));
        return;
    }

    std::shared_ptr<ZVSessionConfig> config = session->SessionConfig;
    {
        // The same lock as in SessionConfig(), so a reader on another thread gets either the old
        // or the new pointer, never a half-written one.
        std::lock_guard lock(m_ConfigLock);
        m_SessionConfig = config;
    }
    // This default is never acted on: with a configuration the real type replaces it, and without
    // one both the target check and the device adaptation below are skipped.
    ZVDeviceType deviceType = ZVDeviceType::ZelvoKestrel;
    try {
        ZVDevice::Init();
        if (config) deviceType = ZVDevice::Subsystem()->GetDeviceType();
    } catch (const std::exception& error) {
        // The state stays as it was, so a later CreateSession can try again.
        ZVDebugger::Error("[ZVSessionManager] ZVDevice Init failed: {0}", error.what());
        return;
    }
    if (config) {
        ZVDebugger::Info("[ZVSessionManager] targetDeviceType : curDevice={0}, targetDevices={1}", ToString(deviceType),
                         config->GetTargetDeviceTypesDesc());
        if (!config->IsTargetDevice(deviceType)) {
            OprateInitException(std::make_exception_ptr(
                ZVUnSupportDeviceError(std::string("Unsuppport running on ") + ToString(deviceType) + "!")));
            return;
        }
    }

    // Every session gets parts of its own, the tracking too: a session made again after a destroy
    // tracks again.
    SetNativeAPI(std::make_shared<NativeInterface>(m_Parts.NewNativeConfigration));
    m_TrackableFactory = m_Parts.NewTrackableManager ? m_Parts.NewTrackableManager() : nullptr;
    m_TrackingSystem = m_Parts.NewTrackingSubsystem ? m_Parts.NewTrackingSubsystem() : nullptr;
    // A pause noted for an earlier session must not stop this one as soon as it runs.
    m_PauseWhenRunning = false;

    // The tracker adapts its type here, on the main thread, so that the worker never touches a
    // scene object that may be gone by the time its task runs.
    m_HMDPoseTracker->AutoAdaptTrackingType();
    const TrackingType trackingType = m_HMDPoseTracker->trackingType();
    // The task captures copies and not the manager: the shared pointers keep this session's
    // tracking and configuration alive until it has run, even if Reset or another CreateSession
    // has replaced the members by then.
    AsyncTaskExecuter::Instance().RunAction([tracking = m_TrackingSystem, config, deviceType, trackingType] {
        ZVDebugger::Info("[ZVSessionManager] Create tracking : {0}", ToString(trackingType));
        if (config && deviceType == ZVDeviceType::ZelvoPlover) {
            if (config->PlaneFindingMode != TrackablePlaneFindingMode::DISABLE) {
                ZVDebugger::Warning("[ZVSessionManager] AutoAdaptConfig PlaneFindingMode : {0} => {1}",
                                    ToString(config->PlaneFindingMode), ToString(TrackablePlaneFindingMode::DISABLE));
                // This writes into the shared configuration object, not a copy, so whoever holds
                // it sees the changed mode too.
                config->PlaneFindingMode = TrackablePlaneFindingMode::DISABLE;
            }
            if (config->ImageTrackingMode != TrackableImageFindingMode::DISABLE) {
                ZVDebugger::Warning("[ZVSessionManager] AutoAdaptConfig ImageTrackingMode : {0} => {1}",
                                    ToString(config->ImageTrackingMode), ToString(TrackableImageFindingMode::DISABLE));
                config->ImageTrackingMode = TrackableImageFindingMode::DISABLE;
            }
        }
        // Plane and image finding stay on only with six degrees of freedom. A session that starts
        // with three, on whatever device, gets both set to DISABLE, here without a warning.
        if (trackingType != TrackingType::Tracking6Dof && config) {
            config->PlaneFindingMode = TrackablePlaneFindingMode::DISABLE;
            config->ImageTrackingMode = TrackableImageFindingMode::DISABLE;
        }
        // Comes after the adaptation above, so the configuration already fits the tracking type
        // when the mode is set.
        if (tracking) tracking->InitTrackingMode(ToTrackingMode(trackingType));
    });

    m_TrackingLostListener = std::make_shared<ZVTrackingModeChangedListener>();

    // Handlers compare by object and method. DestroySession leaves this one subscribed, so it is
    // taken off before it is added; otherwise a session made again after a destroy would run
    // OnPreUpdate twice a frame.
    const ZVEvent<>::Handler preUpdate(this, &ZVSessionManager::OnPreUpdate);
    DIRoraveUpdater::OnPreUpdate -= preUpdate;
    DIRoraveUpdater::OnPreUpdate += preUpdate;

    // A renderer already on the session object wins over one made by the factory.
    m_ZVRenderer = FindPart<ISessionRenderer>(session->sceneObject());
    if (!m_ZVRenderer && m_Parts.AddRenderer) m_ZVRenderer = m_Parts.AddRenderer(session->sceneObject());
    if (m_ZVRenderer) ZVDebugger::Info("[ZVSessionManager] CreateSession : the ZVRenderer is added.");

    // Stored once the parts are in place, because a waiting StartSessionRoutine goes on as soon as
    // it sees Initialized and uses them.
    m_SessionState.store(SessionState::Initialized);
    LoadNotificationListener();
}

// May be called before CreateSession, as the routine waits for it. A paused session passes this
// check but starts nothing, since the routine goes on only from Initialized; ResumeSession is the
// way back from a pause.
void ZVSessionManager::StartSession() {
    const SessionState state = m_SessionState.load();
    if (state == SessionState::Running || state == SessionState::Destroyed || m_IsSessionError) return;
    engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
    if (!updater) {
        ZVDebugger::Error("[ZVSessionManager] The session can not start without the DIRoraveUpdater.");
        return;
    }
    updater->StartCoroutine(StartSessionRoutine());
}

// Looks at the state at each end of frame, so a start asked for too early is not lost. An error
// keeps it waiting as well, until Reset clears the flag and a new session is created.
engine::Routine ZVSessionManager::StartSessionRoutine() {
    while (m_SessionState.load() == SessionState::UnInitialized || m_IsSessionError) co_await engine::EndOfFrame{};
    // A session destroyed (or already started) while this waited starts nothing.
    if (m_SessionState.load() != SessionState::Initialized) co_return;

    ZVDebugger::Info("[ZVSessionManager] Start session after initialized");
    engine::Ref<ZVSessionBehaviour> session = SessionBehaviour();
    // A second try for the renderer, in case no factory was set when the session was created.
    if (!m_ZVRenderer && session && m_Parts.AddRenderer) m_ZVRenderer = m_Parts.AddRenderer(session->sceneObject());
    if (ISessionRenderer* renderer = ZVRenderer(); renderer && m_HMDPoseTracker)
        renderer->Initialize(m_HMDPoseTracker->leftCamera, m_HMDPoseTracker->rightCamera);
    if (m_TrackableFactory) m_TrackableFactory->Start();

    // The session stays Initialized until this task has started the tracking, so a pause asked for
    // in between is only noted, and OnPreUpdate does no frame work yet.
    AsyncTaskExecuter::Instance().RunAction([this, tracking = m_TrackingSystem] {
        ZVDebugger::Info("[ZVSessionManager] Start tracking");
        {
            // DestroySession stores Destroyed under the same lock. Either it comes first and the
            // check below starts nothing, or the start completes first and the destroy's Stop
            // follows it. Without the lock, tracking could start after it had been stopped.
            std::lock_guard lock(m_StartLock);
            // Destroyed meanwhile: the destroy has stopped the tracking already, so start none.
            if (m_SessionState.load() != SessionState::Initialized) return;
            if (tracking) tracking->Start();
            SessionState expected = SessionState::Initialized;
            // Moves on only from Initialized. Reset stores its state without the lock, and a plain
            // store here could turn a session that was just reset back into a running one.
            if (!m_SessionState.compare_exchange_strong(expected, SessionState::Running)) return;
        }
        // The pause flag and the parts it affects are handled on the main thread, so the noted
        // pause is carried out there and not on the worker.
        MainThreadDispather::QueueOnMainThread([this] { ApplyPauseWhenRunning(); });
    });

    // The worker may or may not have set Running by now; SetConfiguration accepts both Initialized
    // and Running. Without a session object the configuration is null and nothing is sent.
    SetConfiguration(session ? session->SessionConfig : nullptr);
}

void ZVSessionManager::ApplyPauseWhenRunning() {
    // For a pause during start-up, DisableSession sees Initialized and sets the flag, the worker
    // sets Running, and this call then pauses for real. A ResumeSession in between clears the
    // flag, and the session just keeps running.
    if (!m_PauseWhenRunning) return;
    m_PauseWhenRunning = false;
    DisableSession();
}

void ZVSessionManager::DisableSession() {
    if (m_IsSessionError) return;
    const SessionState state = m_SessionState.load();
    if (state == SessionState::Initialized) {
        // The tracking has not started yet: the pause waits for it.
        m_PauseWhenRunning = true;
        return;
    }
    if (state != SessionState::Running) return;
    // Only a running session gets this far, so a second pause does not reach the parts again.
    if (m_TrackableFactory) m_TrackableFactory->Pause();
    if (m_TrackingSystem) m_TrackingSystem->Pause();
    ZVDevice::Pause();
    if (ISessionRenderer* renderer = ZVRenderer()) renderer->Pause();
    m_SessionState.store(SessionState::Paused);
}

void ZVSessionManager::ResumeSession() {
    if (m_IsSessionError) return;
    const SessionState state = m_SessionState.load();
    if (state == SessionState::Initialized) {
        // Nothing has been paused yet, so taking back the noted pause is enough.
        m_PauseWhenRunning = false;
        return;
    }
    if (state != SessionState::Paused) return;
    if (m_TrackableFactory) m_TrackableFactory->Resume();
    if (m_TrackingSystem) m_TrackingSystem->Resume();
    // The renderer resumes before the device, the reverse of the order in which DisableSession
    // paused these two.
    if (ISessionRenderer* renderer = ZVRenderer()) renderer->Resume();
    ZVDevice::Resume();
    m_SessionState.store(SessionState::Running);
}

void ZVSessionManager::DestroySession() {
    // The error flag is not looked at here, so a session that hit a fatal error is still taken
    // down. A second destroy returns at once.
    const SessionState state = m_SessionState.load();
    if (state == SessionState::UnInitialized || state == SessionState::Destroyed) return;
    {
        // Waits for a tracking start in progress on the worker, so that the Stop below comes after
        // it. A task that has yet to run finds Destroyed and leaves.
        std::lock_guard lock(m_StartLock);
        m_SessionState.store(SessionState::Destroyed);
    }
    m_PauseWhenRunning = false;
    // The parts are stopped but not released: they stay until the next CreateSession replaces them
    // or Reset drops them.
    if (m_TrackableFactory) m_TrackableFactory->Stop();
    if (ISessionRenderer* renderer = ZVRenderer()) renderer->Destroy();
    if (m_TrackingSystem) m_TrackingSystem->Stop();
    ZVDevice::Destroy();
    if (m_Parts.Input) {
        m_Parts.Input->Destroy();
    } else {
        ZVDebugger::Info("[ZVSessionManager] No input system is registered to destroy.");
    }
    if (ISessionVirtualDisplayer* displayer = VirtualDisplayer()) displayer->Stop();
}

// ------------------------------------------------------------------ configuration, recentre

void ZVSessionManager::SetConfiguration(const std::shared_ptr<ZVSessionConfig>& config) {
    // Accepts a configuration only in Initialized or Running and without a session error. A null
    // one in those states is ignored silently.
    const SessionState state = m_SessionState.load();
    if (state == SessionState::UnInitialized || state == SessionState::Paused || state == SessionState::Destroyed ||
        m_IsSessionError) {
        ZVDebugger::Error(std::string("[ZVSessionManager] Can not set configuration in this state:") + ToString(state));
        return;
    }
    if (!config) return;
    // The native interface is fetched now and not in the task, so the update goes to the interface
    // in place when it was asked for, even if another replaces it before the worker gets there.
    AsyncTaskExecuter::Instance().RunAction([native = NativeAPI(), config] {
        ZVDebugger::Info("[ZVSessionManager] Update config");
        if (native && native->Configration) native->Configration->UpdateConfig(config);
    });
}

void ZVSessionManager::Recenter() {
    if (m_SessionState.load() != SessionState::Running || m_IsSessionError || !m_TrackingSystem) return;
    AsyncTaskExecuter::Instance().RunAction([tracking = m_TrackingSystem] { tracking->Recenter(); });
}

// ------------------------------------------------------------------ errors

void ZVSessionManager::OprateInitException(std::exception_ptr error) {
    if (!error) return;
    ZVDebugger::Error("[ZVSessionManager] Kernal error:" + ExceptionText(error));
    // After the first fatal error later ones are only logged, so the tip is shown and the objects
    // are destroyed just once.
    if (m_IsSessionError) return;
    try {
        // Rethrowing is the way to get at the type of an exception held in an exception_ptr.
        std::rethrow_exception(error);
    } catch (const DIRoraveError& sdkError) {
        // A Normal error goes to the subscribers and the session carries on; any other level ends
        // it with a tip.
        if (sdkError.level == Level::Normal) {
            if (OnKernalError.Count() > 0) OnKernalError.Invoke(sdkError);
        } else {
            // Set before the tip comes up, so that an error reported while the objects are being
            // destroyed is only logged.
            m_IsSessionError = true;
            ShowErrorTips(sdkError);
        }
    } catch (...) {
        // Only the SDK's own errors change the session.
    }
}

void ZVSessionManager::ShowErrorTips(const DIRoraveError& error) {
    const std::string text = GetErrorTip(&error);
    std::string templatePath = "ZVErrorTips";
    // Looks in the scene and not at m_SessionBehaviour. The default template stays when no session
    // is found or its configuration names none.
    if (engine::Ref<ZVSessionBehaviour> session = engine::Object::FindObjectOfType<ZVSessionBehaviour>()) {
        if (session->SessionConfig && !session->SessionConfig->GlassesErrorTipTemplate.empty())
            templatePath = session->SessionConfig->GlassesErrorTipTemplate;
    }
    engine::Ref<engine::SceneObject> tip = engine::Templates::Instantiate(templatePath);

    // The session's objects go whether or not a tip could be made, which is why the check for the
    // tip comes after them.
    if (engine::Ref<ZVSessionBehaviour> session = SessionBehaviour()) engine::Object::Destroy(session->sceneObject());
    if (m_Parts.Input) {
        if (engine::Ref<engine::SceneObject> input = m_Parts.Input->SceneObject()) engine::Object::Destroy(input);
    }
    if (m_VirtualDisplayer) engine::Object::Destroy(m_VirtualDisplayer->sceneObject());

    if (!tip) return;
    engine::Object::DontDestroyOnLoad(tip);
    for (engine::Ref<engine::Behaviour> behaviour : tip->GetComponentsInChildren<engine::Behaviour>(true)) {
        // Only the first panel found gets the text and the button action that quits the
        // application.
        if (auto* panel = dynamic_cast<IGlassesErrorTip*>(behaviour.Get())) {
            panel->Init(text, [] { ZVDevice::QuitApp(); });
            break;
        }
    }
}

std::string ZVSessionManager::GetErrorTipDesc(const std::exception* error) {
    // The first matching type decides, so a type derived from another in this list must be tested
    // before its base. Null fails each cast and gets the unknown-error text, as does an unlisted
    // type.
    if (dynamic_cast<const ZVGlassesConnectError*>(error)) return NativeConstants::GlassesDisconnectErrorTip;
    if (dynamic_cast<const ZVGlassesNotAvailbleError*>(error)) return NativeConstants::GlassesNotAvailbleErrorTip;
    if (dynamic_cast<const ZVSdkVersionMismatchError*>(error)) return NativeConstants::SdkVersionMismatchErrorTip;
    if (dynamic_cast<const ZVSdcardPermissionDenyError*>(error)) return NativeConstants::SdcardPermissionDenyErrorTip;
    if (dynamic_cast<const ZVUnSupportDeviceError*>(error)) return NativeConstants::UnSupportDeviceErrorTip;
    if (dynamic_cast<const ZVDPDeviceNotFindError*>(error)) return NativeConstants::DPDeviceNotFindErrorTip;
    if (dynamic_cast<const ZVGetDisplayFailureError*>(error)) return NativeConstants::GetDisplayFailureErrorTip;
    if (dynamic_cast<const ZVDisplayModeMismatchError*>(error)) return NativeConstants::DisplayModeMismatchErrorTip;
    return NativeConstants::UnknowErrorTip;
}

std::string ZVSessionManager::GetErrorTip(const std::exception* error) {
    std::string description = GetErrorTipDesc(error);
    // A native error puts its result in front: a result of 7 gives "Error Code-7, " and then the
    // description.
    if (const auto* native = dynamic_cast<const ZVNativeError*>(error))
        return "Error Code-" + std::to_string(static_cast<std::int32_t>(native->result)) + ", " + description;
    return description;
}

// ------------------------------------------------------------------ per frame

void ZVSessionManager::OnPreUpdate() {
    const SessionState state = m_SessionState.load();
    if (state != SessionState::Running || m_IsSessionError) {
        LogStateWhileNotRunning(state);
        return;
    }
    // Remembering Running makes the next stop count as a change, so it is logged at once.
    m_LoggedState = SessionState::Running;
    // During a mode change, and with no degrees of freedom tracked, the frame hook is skipped and
    // the lost-tracking reason keeps its last value.
    if (!m_HMDPoseTracker || m_HMDPoseTracker->IsTrackModeChanging() ||
        m_HMDPoseTracker->trackingType() == TrackingType::Tracking0Dof)
        return;
    if (m_Parts.FramePreUpdate) {
        // The hook works on a plain local, and what it leaves there is stored in the atomic in one
        // step.
        dirudu::LostTrackingReason reason = m_LostTrackingReason.load();
        m_Parts.FramePreUpdate(reason);
        m_LostTrackingReason.store(reason);
    }
}

void ZVSessionManager::LogStateWhileNotRunning(SessionState state) {
    // The state's name goes to the error log when it changes, then at most once a second with the
    // frames it stayed, not once every frame for the rest of the run.
    const float now = engine::Time::unscaledTime();
    // At 60 frames a second, a session that becomes Paused is logged in that frame, and about a
    // second later again with some 60 repeats; then the count starts over.
    if (state != m_LoggedState) {
        engine::Debug::LogError(ToString(state));
        m_LoggedState = state;
        m_LoggedAt = now;
        m_LogRepeats = 0;
        return;
    }
    ++m_LogRepeats;
    if (now - m_LoggedAt < 1.0f) return;
    engine::Debug::LogError(std::string(ToString(state)) + " (repeated " + std::to_string(m_LogRepeats) + " times)");
    m_LoggedAt = now;
    m_LogRepeats = 0;
}

// ------------------------------------------------------------------ parts and properties

void ZVSessionManager::LoadNotificationListener() {
    // The listener outlives scenes and sessions, so a later session takes over the existing one
    // instead of making a second.
    if (engine::Ref<ZVNotificationListener> existing = engine::Object::FindObjectOfType<ZVNotificationListener>()) {
        m_NotificationListener = existing;
        return;
    }
    if (!engine::Templates::Exists("ZVNotificationListener")) {
        // A missing template costs only the notices; the session itself goes on.
        ZVDebugger::Warning("[ZVSessionManager] There is no view template of the ZVNotificationListener.");
        return;
    }
    if (engine::Ref<engine::SceneObject> made = engine::Templates::Instantiate("ZVNotificationListener"))
        m_NotificationListener = made->GetComponentInChildren<ZVNotificationListener>(true);
}

bool ZVSessionManager::IsInitialized() const {
    const SessionState state = m_SessionState.load();
    // True for Initialized, Running and Paused, also when a session error is set.
    return state != SessionState::UnInitialized && state != SessionState::Destroyed;
}

engine::Ref<ZVSessionBehaviour> ZVSessionManager::SessionBehaviour() const {
    return m_SessionBehaviour.As<ZVSessionBehaviour>();
}

std::shared_ptr<NativeInterface> ZVSessionManager::NativeAPI() const {
    // The pointer is copied under the lock, so the caller's interface stays alive even when
    // SetNativeAPI swaps it right after.
    std::lock_guard lock(m_NativeLock);
    return m_NativeAPI;
}

void ZVSessionManager::SetNativeAPI(std::shared_ptr<NativeInterface> native) {
    std::lock_guard lock(m_NativeLock);
    m_NativeAPI = std::move(native);
}

std::shared_ptr<ZVSessionConfig> ZVSessionManager::SessionConfig() const {
    std::lock_guard lock(m_ConfigLock);
    return m_SessionConfig;
}

engine::Ref<engine::Transform> ZVSessionManager::CenterCameraAnchor() const {
    // The tracker's own anchor comes first, then the engine's main camera, and last an empty
    // reference. The two eye anchors below have no such fallback.
    if (m_HMDPoseTracker && m_HMDPoseTracker->centerAnchor) return m_HMDPoseTracker->centerAnchor;
    if (engine::Ref<engine::Camera> camera = engine::Camera::main()) return camera->transform();
    return {};
}

engine::Ref<engine::Transform> ZVSessionManager::LeftCameraAnchor() const {
    if (!m_HMDPoseTracker || !m_HMDPoseTracker->leftCamera) return {};
    return m_HMDPoseTracker->leftCamera->transform();
}

engine::Ref<engine::Transform> ZVSessionManager::RightCameraAnchor() const {
    if (!m_HMDPoseTracker || !m_HMDPoseTracker->rightCamera) return {};
    return m_HMDPoseTracker->rightCamera->transform();
}

// Gives a plain pointer that does not keep the component alive, so callers ask for it at each use
// and test it for null.
ISessionRenderer* ZVSessionManager::ZVRenderer() const { return PartOf<ISessionRenderer>(m_ZVRenderer); }

engine::Ref<ZVNotificationListener> ZVSessionManager::NotificationListener() const {
    return m_NotificationListener.As<ZVNotificationListener>();
}

void ZVSessionManager::SetVirtualDisplayer(const engine::Ref<engine::Behaviour>& displayer) {
    m_VirtualDisplayer = displayer;
}

ISessionVirtualDisplayer* ZVSessionManager::VirtualDisplayer() const {
    return PartOf<ISessionVirtualDisplayer>(m_VirtualDisplayer);
}

void ZVSessionManager::Reset() {
    // Reset stops no part, which is the work of DestroySession; it only lets go of them. m_Parts
    // is kept, so the next session is built from the same factories.
    DIRoraveUpdater::OnPreUpdate -= ZVEvent<>::Handler(this, &ZVSessionManager::OnPreUpdate);
    m_LostTrackingReason.store(dirudu::LostTrackingReason::INITIALIZING);
    m_SessionState.store(SessionState::UnInitialized);
    m_SessionBehaviour = {};
    {
        std::lock_guard lock(m_ConfigLock);
        m_SessionConfig.reset();
    }
    m_HMDPoseTracker = {};
    SetNativeAPI(nullptr);
    m_ZVRenderer = {};
    m_VirtualDisplayer = {};
    m_TrackableFactory.reset();
    m_TrackingSystem.reset();
    m_NotificationListener = {};
    m_TrackingLostListener.reset();
    // Clearing the flag lets sessions start again after a fatal error; nothing else in the
    // manager's code here does so.
    m_IsSessionError = false;
    m_PauseWhenRunning = false;
    // With Running as the last logged state, the first frame of a session that is not running is
    // logged at once.
    m_LoggedState = SessionState::Running;
    m_LogRepeats = 0;
    ZVFrame::Reset();
}

}  // namespace dirudu
