/*
 * Runs the start of the application as a chain of routines: Awake starts InitZVSDK, which ends in
 * PlayOpeningVideo, whose ready or error callback leads through StartPreLoad to PreLoad, and
 * PreLoad lets the main scene in. Two flags join the asynchronous parts: m_PreLoadStarted admits
 * PreLoad once per component, and isOpeningVideoCompleted holds the scene change back until the
 * video has ended or failed. Exceptions caught along this chain are logged and the start goes on,
 * while a main scene that cannot be loaded ends it. The log forwarding is static state and needs
 * no LoadingScene object.
 */
#include "home/shell/startup/LoadingScene.h"

#include <ctime>
#include <exception>
#include <optional>

#include "android/AndroidNativeInterface.h"
#include "android/NativeSettingsHelper.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/QualitySettings.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/modules/ModuleManager.h"
#include "framework/net/CountryService.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/settings/DebugSettings.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SharedSettings.h"
#include "framework/time/TimeUtility.h"
#include "framework/time/TimerComponent.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/frame/FrameModule.h"
#include "home/shell/startup/LoadingSceneHooks.h"
#include "home/shell/startup/OverlaySplashScreen.h"
#include "home/shell/startup/OverlayVideoPlayer.h"
#include "phone/JavaObject.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/device/ZVSupportedFeature.h"
#include "sdk/core/notices/ZVGlassesInitErrorTip.h"
#include "sdk/core/profiler/ZVVisualProfiler.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "sdk/core/session/ISessionRenderer.h"
#include "sdk/extensions/compositor/ZVSwapChainManager.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/CustomiseDebugDialogView.h"
#include "sdk/input/interaction/CustomiseVirtualController.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationTargetForZVSDK.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {
namespace {

// The flag is kept apart from the token, so that being installed does not depend on which value
// Subscribe hands out.
struct LogForwarding {
    bool installed = false;
    engine::EventToken token = 0;
    // One builder for every forwarded line, so a line costs no new allocation.
    std::string builder;
};

// Built on the first call, so it can be used whatever the order in which the program's static
// objects are made.
LogForwarding& Forwarding() {
    static LogForwarding s_Forwarding;
    return s_Forwarding;
}

// True only when there is a renderer, the session status is Running and the renderer itself
// reports running. The null check comes first because IsRunning is called through that pointer.
bool SdkRunningNow() {
    ISessionRenderer* renderer = ZVFrame::ZVRenderer();
    return renderer && ZVFrame::SessionStatus() == SessionState::Running && renderer->IsRunning();
}

// The string extra "trigger" of the intent that launched the application, when there is one.
std::optional<std::string> LaunchTrigger() {
    if (!AndroidNativeInterface::IsAndroid()) return std::nullopt;
    try {
        phone::JavaObject intent = AndroidNativeInterface::CurrentActivity().Call<phone::JavaObject>("getIntent");
        if (intent.IsNull()) return std::nullopt;
        // The optional keeps an absent extra apart from an empty text: SendStartAnalytics leaves
        // the value out for the first and sends an empty value for the second.
        return intent.Call<std::optional<std::string>>("getStringExtra", std::string("trigger"));
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[LoadingScene] No launch intent: ") + error.what());
        return std::nullopt;
    }
}

// Whole seconds from 1970-01-01 00:00 to the wall-clock time of the device's time zone.
std::string LocalTimeSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the local clock fields as if they were UTC, which adds the zone's offset to the
    // usual Unix time. At Unix time 0 in a zone eight hours ahead, the local clock shows 08:00 and
    // the result is 28800.
    return std::to_string(static_cast<long long>(timegm(&local)));
}

}  // namespace

std::function<bool()> LoadingScene::IsSdkRunning = SdkRunningNow;

void LoadingScene::InitializeLogSettings() {
    LogForwarding& forwarding = Forwarding();
    if (forwarding.installed) return;
    forwarding.installed = true;
    forwarding.builder.reserve(1000);
    engine::Debug::Log("[LoadingScene] InitializeLogSettings.");
    try {
        AndroidNativeInterface::InitializeXLog();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[LoadingScene] The phone's file log did not start: ") + error.what());
    }
    // Subscribed last, so the lines logged above do not pass through OnOrvikLog. The subscription
    // is made even when InitializeXLog failed.
    forwarding.token = engine::Application::logMessageReceived().Subscribe(&LoadingScene::OnOrvikLog);
}

void LoadingScene::FinishLogSettings() {
    LogForwarding& forwarding = Forwarding();
    if (!forwarding.installed) return;
    engine::Application::logMessageReceived().Unsubscribe(forwarding.token);
    // A fresh value resets the flag, the token and the builder together. The cleared flag is what
    // lets InitializeLogSettings subscribe again.
    forwarding = LogForwarding{};
}

void LoadingScene::OnOrvikLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    std::string& builder = Forwarding().builder;
    builder.clear();
    // A message "a" with the trace "b" is sent as one text of two lines; an empty trace still
    // leaves the line break at the end.
    builder.append(condition).append("\n").append(stackTrace);
    // A failure here is not logged: that line would come straight back.
    try {
        AndroidNativeInterface::XLogout(type, LogTag, builder);
    } catch (...) {
    }
}

void LoadingScene::Awake() {
    TimeUtility::Init();
    TimerComponent::Init();
    try {
        engine::Debug::Log(std::string("[LoadingScene] HasLGMultiScreenFeature: ") +
                           (AndroidNativeInterface::HasLGMultiScreenFeature() ? "True" : "False"));
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[LoadingScene] HasLGMultiScreenFeature: ") + error.what());
    }
    NativeSettingsHelper::SetWindowLayoutInDisplayCutoutModeWithShortEdges();
    // The settings are initialised before ApplyDebugConfigration and InitZVSDK, which take their
    // values from them. When Init throws, the start continues with whatever the settings hold by
    // then.
    if (engine::Ref<SettingsManager> settings = SettingsManager::Instance()) {
        try {
            settings->Init();
        } catch (const std::exception& error) {
            engine::Debug::LogException(error, "[LoadingScene] SettingsManager.Init");
        }
    }
    ApplyDebugConfigration();
    CountryService::Send();
    ZVVirtualDisplayer::SetRunInBackground(true);
    StartCoroutine(InitZVSDK());
    // Once per process, however often the loading scene is made.
    const ZVEvent<>::Handler handler(static_cast<void (*)()>(&LoadingScene::OprateGlassInitError));
    ZVGlassesInitErrorTip::OnPreComfirm -= handler;
    ZVGlassesInitErrorTip::OnPreComfirm += handler;
    PersistenceDataProxy::isFirstStartUp = DataPersistence::Get<bool>(Constant::IsFirstStartUpKey, true);
}

void LoadingScene::Start() { ZVSwapChainManager::Instance(); }

// The compositor takes the frames over from the session's renderer before that renderer starts:
// it exists as soon as the rig's session does.
engine::Routine LoadingScene::AttachCompositor() {
    while (!ZVFrame::ZVRenderer()) co_await engine::EndOfFrame{};
    // Reached in the first frame that finds a renderer. The loop above has no time limit, but it
    // runs as its own routine and so does not hold up InitZVSDK.
    ZVSwapChainManager::Instance().AttachToSession();
}

void LoadingScene::ApplyDebugConfigration() {
    engine::Ref<SettingsManager> manager = SettingsManager::Instance();
    // A missing manager gives an empty reference, so it ends in the same warning as missing debug
    // settings, and every value below stays as it was.
    engine::Ref<DebugSettings> settings = manager ? manager->GetSettings<DebugSettings>() : engine::Ref<DebugSettings>();
    if (!settings) {
        engine::Debug::LogWarning("[LoadingScene] ApplyDebugConfigration: no debug settings");
        return;
    }
    engine::Debug::Log("[LoadingScene] ApplyDebugConfigration:" + settings->ToString());
    ZVRenderer::ScaleFactor = settings->renderResolutionScale;
    ZVVirtualDisplayer::VirtualDisplayFPS = settings->displayRenderFrameRate;
    engine::QualitySettings::SetAntiAliasing(settings->antiAliasing);
    // Switched off, a profiler that was never made is not made.
    engine::Ref<ZVVisualProfiler> profiler = settings->enableProfiler
                                                 ? ZVVisualProfiler::Instance()
                                                 : engine::Object::FindObjectOfType<ZVVisualProfiler>(true);
    // Null when profiling is off and no profiler was found. One that already exists is told to
    // switch off.
    if (profiler) profiler->Switch(settings->enableProfiler);
    // Both accessors return references, so these assignments write the shared values themselves.
    Constant::EnableDebugView() = settings->enableDebugView;
    Constant::ForceStartTutorial() = settings->forceStartTutorial;
}

engine::Routine LoadingScene::InitZVSDK() {
    engine::Debug::Log("[LoadingScene] Init Language...");
    Localization::SetLanguage(SharedSettings::Language());
    sceneObject()->AddComponent<LocalizationTargetForZVSDK>();

    // The themes have to be loaded before SetTheme chooses one, so everything below, the SDK
    // objects included, waits for them.
    co_await ThemeManager::Instance().LoadAsync();
    ThemeManager::Instance().SetTheme(SharedSettings::Theme());

    engine::Debug::Log("[LoadingScene] Invoke sdk objects...");
    if (ZVSDKInputObj) ZVSDKInputObj->SetActive(true);
    // The "VD" carrier keeps the virtual display object and switches it on before tracking and
    // rendering. For any other carrier the input object gets the customised controller, and the
    // virtual display object is destroyed at once, so the reference must not be used after this
    // branch.
    if (SharedSettings::Carrier() == VirtualDisplayCarrier) {
        if (ZVSDKVirtualDisplayObj) ZVSDKVirtualDisplayObj->SetActive(true);
        if (ZVSDKSlamAndRendererObj) ZVSDKSlamAndRendererObj->SetActive(true);
    } else {
        if (ZVSDKInputObj) ZVSDKInputObj->AddComponent<CustomiseVirtualController>();
        if (ZVSDKSlamAndRendererObj) ZVSDKSlamAndRendererObj->SetActive(true);
        if (ZVSDKVirtualDisplayObj) engine::Object::DestroyImmediate(ZVSDKVirtualDisplayObj);
    }
    // Started once the SDK objects are switched on, because the renderer it waits for comes with
    // the rig's session.
    StartCoroutine(AttachCompositor());
    if (ZVSDKInputObj) ZVSDKInputObj->AddComponent<CustomiseDebugDialogView>();
    ZVInput::SetLaserVisualActive(false);

    engine::Application::SetTargetFrameRate(SharedSettings::FrameRate());
    engine::Debug::Log("[LoadingScene] Application targetFrameRate = " +
                       std::to_string(engine::Application::targetFrameRate()));
    co_await engine::WaitForSeconds{0.2f};

    engine::Debug::Log("[LoadingScene] Start to load openning video...");
    PlayOpeningVideo();
}

void LoadingScene::PlayOpeningVideo() {
    m_HomeOpening = OverlaySplashScreen::Create(PersistenceDataProxy::GetOpeningVideo(), false);
    // m_HomeOpening stays null on this path, which is why PreLoad tests it before pausing or
    // playing.
    if (!m_HomeOpening) {
        OnOpeningVideoFailed("the overlay could not be made");
        return;
    }
    m_HomeOpening->sceneObject()->SetName("HomeOpening");
    m_HomeOpening->transform()->SetLocalPosition(engine::Vector3::zero);
    // Each callback tests this reference before using it, so an event that arrives when it no
    // longer points to a component does nothing.
    const engine::Ref<LoadingScene> self(this);
    m_HomeOpening->OnSplashScreenEnd.Subscribe([self] {
        if (self) self->isOpeningVideoCompleted = true;
    });
    m_HomeOpening->OnSplashScreenReady.Subscribe([self] {
        if (self) self->StartPreLoad();
    });
    m_HomeOpening->OnSplashScreenError.Subscribe([self](const std::string& text) {
        if (self) self->OnOpeningVideoFailed(text);
    });
    // A video that failed while the overlay was made raised its error before anyone listened.
    if (m_HomeOpening->Error()) OnOpeningVideoFailed(*m_HomeOpening->Error());
}

// Without its video the start goes on as if the video had ended.
void LoadingScene::OnOpeningVideoFailed(const std::string& text) {
    engine::Debug::LogError("[LoadingScene] The opening video cannot be played, the start goes on without it: " + text);
    // PreLoad waits for this flag before it lets the main scene in, and a failed video may never
    // raise its end event. A repeated call does no harm: the flag is already set and StartPreLoad
    // returns early.
    isOpeningVideoCompleted = true;
    StartPreLoad();
}

void LoadingScene::StartPreLoad() {
    // The ready event and an error can both arrive for the same video, and an error can be
    // reported twice. The first call wins, so the main scene is loaded only once.
    if (m_PreLoadStarted) return;
    m_PreLoadStarted = true;
    StartCoroutine(PreLoad());
}

engine::Routine LoadingScene::PreLoad() {
    // The loaded video is held here until the SDK runs and the start analytics are sent; PlayVideo
    // below lets it go on.
    if (m_HomeOpening && m_HomeOpening->OverlayVideoPlayer()) m_HomeOpening->OverlayVideoPlayer()->PauseVideo();
    co_await engine::EndOfFrame{};

    // Starting one interval below zero makes the first pass log at once: at time 0 the difference
    // is 0 - (-1) = 1, which reaches the interval. After that a line comes at most once a second,
    // although the loop checks every frame.
    float lastWaitLog = -RendererWaitLogInterval;
    while (!IsSdkRunning()) {
        if (engine::Time::unscaledTime() - lastWaitLog >= RendererWaitLogInterval) {
            engine::Debug::Log("[LoadingScene] Waitting for renderer ready...");
            lastWaitLog = engine::Time::unscaledTime();
        }
        co_await engine::EndOfFrame{};
    }

    engine::Debug::Log("[LoadingScene] ZVSDK is ready...");
    // Awaited first, because SendStartAnalytics asks for the analytics system right afterwards and
    // sends nothing without it.
    co_await DataAnalysisManager::Initialize();
    SendStartAnalytics();
    engine::Debug::Log("[LoadingScene] Start to PlayVideo....");
    co_await engine::EndOfFrame{};

    if (m_HomeOpening && m_HomeOpening->OverlayVideoPlayer()) m_HomeOpening->OverlayVideoPlayer()->PlayVideo();
    // From here on the preparations run while the video plays. The frame waits between them keep
    // the work from falling into a single frame.
    co_await engine::WaitForSeconds{1.5f};

    // The assets packed in the package are the streaming-assets folder as it is: nothing to open.
    TutorialTriggerManager::Instance().Init();
    co_await engine::EndOfFrame{};

    SetStartFollowMode();
    co_await engine::EndOfFrame{};

    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->LoadModule<FrameModule>();
    for (int frame = 0; frame < 3; ++frame) co_await engine::EndOfFrame{};

    engine::Debug::Log("[LoadingScene] Start to Load Main Scene....");
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(MainSceneIndex);
    if (!load) {
        engine::Debug::LogError("[LoadingScene] No main scene to load.");
        co_return;
    }
    // Holds the loaded scene back until the loop below ends. With progress at 0.9 and the video
    // still playing it goes on waiting, and likewise with the video ended and progress at 0.5.
    load->SetAllowSceneActivation(false);
    while (!(load->progress() >= 0.9f && isOpeningVideoCompleted)) co_await engine::NextFrame{};

    OpenExtraApp();
    // Applied a second time, after Awake, so that debug settings changed in the meantime hold for
    // the main scene.
    ApplyDebugConfigration();
    engine::Debug::Log("[LoadingScene] Load Main Scene Complete...");
    load->SetAllowSceneActivation(true);
    // isFirstStartUp was read in Awake. On a later start, or when the mark is already set, nothing
    // is written.
    if (PersistenceDataProxy::isFirstStartUp && !PersistenceDataProxy::isAppFirstOpened)
        PersistenceDataProxy::isAppFirstOpened = true;
}

void LoadingScene::SendStartAnalytics() {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    // Without an analytics system both events are dropped, and the start goes on.
    if (!analytics) return;
    Bundle start("time", LocalTimeSeconds());
    start.SetValue("glasses_id", AnalysisTools::GetGlassesID());
    // Without the extra the event goes without a value.
    if (std::optional<std::string> trigger = LaunchTrigger()) start.SetValue("trigger", *trigger);
    analytics->LogEvent("vezaruvuzer_application_start", &start);
    // The time is taken anew for the second event, so the two can differ when a second passes
    // between them.
    const Bundle ready("time", LocalTimeSeconds());
    analytics->LogEvent("vezaruvuzer_application_screen_ready", &ready);
}

void LoadingScene::SetStartFollowMode() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    bool sixDof = false;
    try {
        sixDof = device && device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_TRACKING_6DOF);
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[LoadingScene] Tracking features unknown: ") + error.what());
    }
    // Mode 0 needs a device that reports 6DOF tracking. No device, no support or a failed query
    // all leave sixDof false and give mode 1.
    SharedSettings::SetFollowMode(sixDof ? 0 : 1, true);
}

// A failed start is logged and the main scene comes all the same.
void LoadingScene::OpenExtraApp() {
    const std::string package = SharedSettings::ExtraApp();
    if (package.empty()) return;
    engine::Debug::Log("[LoadingScene] Open app:" + package);
    try {
        AndroidNativeInterface::StartAppAtDisplay(package, 0, false);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[LoadingScene] Open extra app error:") + error.what());
    }
}

void LoadingScene::OprateGlassInitError() {
    engine::Ref<ZVGlassesInitErrorTip> tip = engine::Object::FindObjectOfType<ZVGlassesInitErrorTip>();
    // Without a tip the reference is empty, and no root object is spared on its account.
    OprateGlassInitError(tip ? tip->sceneObject() : engine::Ref<engine::SceneObject>());
}

void LoadingScene::OprateGlassInitError(const engine::Ref<engine::SceneObject>& tipObject) {
    // The hook may be unset or find no splash screen; in both cases the root objects below are
    // still cleared.
    if (const auto& find = LoadingSceneHooks::Current().FindSplashScreen) {
        if (engine::Ref<engine::SceneObject> splash = find()) engine::Object::Destroy(splash);
    }
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
        // The null test stands first because the later tests read through root. Inactive root
        // objects are left in place.
        if (!root || !root->activeSelf() || root == tipObject) continue;
        const std::string& name = root->name();
        // The search is case-sensitive and matches anywhere in the name: "my singleton" stays,
        // while "Singleton" is destroyed.
        if (name.find("singleton") != std::string::npos || name.find("default") != std::string::npos) continue;
        engine::Object::Destroy(root);
    }
}

}  // namespace dirudu
