#pragma once
#include <atomic>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/events/EventCenter.h"
#include "sdk/core/device/GlassesDisconnectReason.h"

namespace dirudu {

class DIRoraveError;
class Module;

// The main scene's start component. When it starts it hooks every way the run ends (shutdown,
// the switch to the phone's mirror mode, the loss of the glasses, its own destruction) and the
// SDK's recentre and error events, then loads the application-start module. Every way of ending
// goes through the one close step, CloseApplication, which runs at most once per process.
// Handlers run on the main thread; the glasses' loss arrives on a pool thread and posts its close
// step to the main thread.
class Main : public engine::Behaviour {
public:
    static constexpr const char* QuitBroadcastAction = "ai.zelvo.dirudu.space.CLICK_QUIT";
    static constexpr const char* MirrorModeIntentAction = "ai.zelvo.dirudu.display_switch_2d";
    static constexpr const char* RecenteredSound = "Function_Find_laser.wav";
    static constexpr const char* RGBCameraErrorIcon = "Views/Dialogs/Icons/RGBCameraError";

    // The close step: flushes the file log, raises "Event_Application_ReadyToQuit", disposes the
    // web launch and launch services, sends the quit analytics and flushes the log again, so that
    // its own lines reach the file. Once per process, from any thread that gets there first.
    static void CloseApplication();
    static bool IsAppClosed() { return s_IsAppClosed.load(); }
    // Whether a shutdown, a switch to mirror mode or a loss of the glasses has begun.
    static bool IsShutdowning() { return s_IsShutdowning.load(); }
    // Forgets both flags, as at process start: for test fixtures that run many starts in one process.
    static void ResetFlags();

    void Start() override;
    void OnDestroy() override;

private:
    void ShutdownApp(const std::any& sender, const EventCenter::Args& args);
    void SwithToMirrorMode(const std::any& sender, const EventCenter::Args& args);
    static void OnControllerRecentered();
    static void OnGlassesDisconnect(GlassesDisconnectReason reason);
    static void OnRGBCameraNotAvailable(const DIRoraveError& error);
    void OnModuleLoaded(engine::Object* manager, const std::shared_ptr<Module>& module);

    static std::atomic<bool> s_IsAppClosed;
    static std::atomic<bool> s_IsShutdowning;

    bool m_Hooked = false;
    std::uint64_t m_LoadToken = 0;
    bool m_WaitsForLoad = false;
};

}  // namespace dirudu
