/*
 * Ties the start of the main scene to the ways its run can end. Start hooks the event bus and the
 * SDK's static events, then loads the application-start module and waits for a load event.
 * Shutdown, mirror mode and loss of the glasses claim one shared flag, so the first to come shuts
 * out the others. They and the component's destruction lead to CloseApplication, which a second
 * flag holds to a single run.
 */
#include "home/shell/main/Main.h"

#include "android/AndroidNativeInterface.h"
#include "android/web/WebLaunchManager.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/time/Time.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/modules/ModuleManager.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/uikit/SoundEffect.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/shell/main/AppStartModule.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/LaunchServiceStop.h"
#include "phone/JavaObject.h"
#include "phone/JavaVM.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {
namespace {

const char* ReasonName(GlassesDisconnectReason reason) {
    switch (reason) {
        case GlassesDisconnectReason::GLASSES_DEVICE_DISCONNECT: return "GLASSES_DEVICE_DISCONNECT";
        case GlassesDisconnectReason::NOTIFY_TO_QUIT_APP: return "NOTIFY_TO_QUIT_APP";
        case GlassesDisconnectReason::NOTIFY_GOTO_SLEEP: return "NOTIFY_GOTO_SLEEP";
    }
    // Reached only by a value outside the enumerators above, such as one cast from an integer.
    return "UNKNOWN";
}

// A failed flush is only logged: the close step calls this near its start and at its end, and the
// steps between must still run.
void FlushFileLog() {
    try {
        AndroidNativeInterface::FinishXLog();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[Main] The file log could not be flushed: ") + error.what());
    }
}

}  // namespace

// Two flags, because closing does not imply a shutdown: when only OnDestroy closes the
// application, the first becomes true and the second stays false.
std::atomic<bool> Main::s_IsAppClosed{false};
std::atomic<bool> Main::s_IsShutdowning{false};

void Main::ResetFlags() {
    s_IsAppClosed = false;
    s_IsShutdowning = false;
}

void Main::Start() {
    // A missing key counts as a first start, so the menu is hidden then too.
    if (DataPersistence::Get<bool>("isFirstStart", true))
        if (engine::Ref<HomeCenter> home = HomeCenter::Instance()) home->HideMainMenu();
    engine::Debug::Log("[Main] Start: frameCount = " + std::to_string(engine::Time::frameCount()));
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Shutdown, EventCenter::Handler(this, &Main::ShutdownApp));
        bus->AddEventListener(Constant::Event_SwithToMirrorMode, EventCenter::Handler(this, &Main::SwithToMirrorMode));
    }
    ZVInput::OnControllerRecentered += ZVEvent<>::Handler(&Main::OnControllerRecentered);
    ZVDevice::OnGlassesDisconnect += ZVEvent<GlassesDisconnectReason>::Handler(&Main::OnGlassesDisconnect);
    ZVSessionManager::OnKernalError += ZVEvent<const DIRoraveError&>::Handler(&Main::OnRGBCameraNotAvailable);
    // Set before the module step, which can return early; OnDestroy must take the handlers off in
    // that case as well.
    m_Hooked = true;

    engine::Ref<ModuleManager> modules = ModuleManager::Instance();
    if (!modules) {
        engine::Debug::LogError("[Main] No module manager to load the application-start module.");
        return;
    }
    m_LoadToken = modules->OnLoadEvent.Subscribe(
        [this](engine::Object* manager, const std::shared_ptr<Module>& module) { OnModuleLoaded(manager, module); });
    // Set before LoadModule, so that a load event raised inside that call is not ignored.
    m_WaitsForLoad = true;
    modules->LoadModule<AppStartModule>();
}

void Main::OnModuleLoaded(engine::Object*, const std::shared_ptr<Module>&) {
    // Once the wait is over, a further load event does nothing.
    if (!m_WaitsForLoad) return;
    m_WaitsForLoad = false;
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->OnLoadEvent.Unsubscribe(m_LoadToken);
    engine::Debug::Log("[Main] AppStartModule: OnLoad");
}

void Main::OnDestroy() {
    // Still true only if no load event came. The subscribed lambda holds a plain pointer to this
    // component, so it must not stay subscribed after the component is gone.
    if (m_WaitsForLoad)
        if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->OnLoadEvent.Unsubscribe(m_LoadToken);
    m_WaitsForLoad = false;
    if (m_Hooked) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
            bus->RemoveEventListener(Constant::Event_Shutdown, EventCenter::Handler(this, &Main::ShutdownApp));
            bus->RemoveEventListener(Constant::Event_SwithToMirrorMode, EventCenter::Handler(this, &Main::SwithToMirrorMode));
        }
        ZVInput::OnControllerRecentered -= ZVEvent<>::Handler(&Main::OnControllerRecentered);
        ZVDevice::OnGlassesDisconnect -= ZVEvent<GlassesDisconnectReason>::Handler(&Main::OnGlassesDisconnect);
        ZVSessionManager::OnKernalError -= ZVEvent<const DIRoraveError&>::Handler(&Main::OnRGBCameraNotAvailable);
        m_Hooked = false;
    }
    // After a shutdown or mirror switch that has already closed the application, this call returns
    // at once.
    CloseApplication();
}

void Main::CloseApplication() {
    // The activity's destroy callback may get here beside the main thread.
    if (s_IsAppClosed.exchange(true)) return;
    engine::Debug::Log("[Main] Close Application");
    // The calling thread may be one that did not start in Java. The guard lives to the end of the
    // function and so covers every step below.
    phone::ScopedJavaThread attached;
    FlushFileLog();
    // Raised before the web launch manager is disposed and the launch service stopped.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    try {
        WebLaunchManager::Dispose();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[Main] The web launch manager could not be disposed: ") + error.what());
    }
    StopLaunchService();
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        const Bundle time = AnalysisTools::BuildTimeStampParam();
        analytics->LogEvent(AnalysisEventConstant::APPLICATION_QUIT, &time);
    }
    // What the steps above logged would otherwise stay in the log's buffer when the process ends.
    FlushFileLog();
}

void Main::ShutdownApp(const std::any&, const EventCenter::Args&) {
    // The exchange sets the flag and returns its old value in one atomic step. If two endings
    // arrive together, one reads false and goes on while the other reads true and leaves.
    if (s_IsShutdowning.exchange(true)) return;
    engine::Debug::Log(std::string("[Main] ShutdownApp: SendBroadcast ") + QuitBroadcastAction);
    // The broadcast is caught on its own, so a failure there stops neither the close step nor the
    // quit.
    try {
        AndroidNativeInterface::SendBroadcast(QuitBroadcastAction);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[Main] ShutdownApp: the quit broadcast failed: ") + error.what());
    }
    engine::Debug::Log("[Main] ShutdownApp: ForceKill");
    CloseApplication();
    // If quitting destroys this component, OnDestroy finds the application already closed.
    engine::Application::Quit();
}

void Main::SwithToMirrorMode(const std::any&, const EventCenter::Args&) {
    if (s_IsShutdowning.exchange(true)) return;
    engine::Debug::Log("[Main] SwithToMirrorMode: SendBroadcast display_switch_2d");
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->LogEvent(AnalysisEventConstant::VEZARUVUZER_SWITCH_TO_MIRROR_MODE);
    // Closing comes first, so its event, analytics and log flushes are issued before the SDK is
    // released.
    CloseApplication();
    try {
        ZVDevice::ReleaseSDK();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[Main] SwithToMirrorMode: the SDK release failed: ") + error.what());
    }
    // Creating the intent, setting its action and starting the activity share one try: a failure
    // in any of them skips the rest, but the kill below still follows.
    try {
        phone::JavaObject intent = phone::JavaObject::New("android.content.Intent");
        intent.Call<phone::JavaObject>("setAction", std::string(MirrorModeIntentAction));
        AndroidNativeInterface::CurrentActivity().Call("startActivity", intent);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[Main] SwithToMirrorMode: the 2D display did not start: ") + error.what());
    }
    engine::Debug::Log("[Main] SwithToMirrorMode: ForceKill");
    // Comes last, since nothing after the kill can be counted on to run; the 2D display has been
    // requested by then.
    ZVDevice::ForceKill(false);
}

void Main::OnControllerRecentered() {
    SoundEffect::Play(RecenteredSound, 1.0f, 0.0f, 1.0f, false, nullptr);
}

void Main::OnGlassesDisconnect(GlassesDisconnectReason reason) {
    // A loss that arrives after a shutdown or mirror switch has begun is ignored, because that
    // path closes the application itself.
    if (s_IsShutdowning.exchange(true)) return;
    engine::Debug::Log(std::string("[Main] OnGlassesDisconnect reason:") + ReasonName(reason));
    // The close step's listeners touch scene objects: it runs on the main thread, ahead of the
    // device layer's release, which queues behind it.
    MainThreadDispather::QueueOnMainThread([] { CloseApplication(); });
}

void Main::OnRGBCameraNotAvailable(const DIRoraveError& error) {
    // Only a missing RGB camera is this alert's; the SDK's own notices show the other errors.
    if (dynamic_cast<const ZVRGBCameraDeviceNotFindError*>(&error) == nullptr) {
        // The pointer form of the cast gives null for another type, where the reference form would
        // throw, so other errors end here with a warning.
        engine::Debug::LogWarning(std::string("[Main] Kernel error: ") + error.what());
        return;
    }
    RGBCameraErrorAlertDialog::Builder()
        .SetTextContent("sdk_rgbcamera_notavailable_tip_content", "dialog_laser_lost_tip_confirm", true)
        .SetTitle("sdk_rgbcamera_notavailable_tip_title", true)
        .SetIcon(RGBCameraErrorIcon)
        .Create();
}

}  // namespace dirudu
