/*
 * Shuts the home down in two stages. Execute hides the home centre, registers the pause listener
 * and starts the companion application; the kill comes later, in OnOrvikApplicationPause, when a
 * pause event reports the background. The listener is a free function and needs no command object
 * to be alive.
 */
#include "home/shell/main/ShutdownCommand.h"

#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventCenter.h"
#include "home/shell/main/HomeCenter.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {
namespace {

// The pause listener outlives the command (a new one is made per notification) until the pause
// that ends the run; there is one, however often the shutdown is asked for.
void OnOrvikApplicationPause(const std::any& sender, const EventCenter::Args& args);

// Adding and removing both go through this one handler object, so the event centre is given the
// same handler each time.
const EventCenter::Handler& PauseHandler() {
    static const EventCenter::Handler s_Handler(&OnOrvikApplicationPause);
    return s_Handler;
}

void OnOrvikApplicationPause(const std::any&, const EventCenter::Args& args) {
    // A param that holds no bool counts as False, and the listener stays registered for the next
    // event.
    const bool* paused = std::any_cast<bool>(&args.param);
    const bool toBackground = paused && *paused;
    engine::Debug::Log(std::string("[ShutdownCommand] OnOrvikApplicationPause ") + (toBackground ? "True" : "False"));
    if (!toBackground) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(HomeCenter::Event_Orvik_OnApplicationPause, PauseHandler());
    ZVDevice::ForceKill(true);
}

}  // namespace

void ShutdownCommand::Execute(const mvc::Notification&) {
    if (m_IsShutdowning) return;
    engine::Debug::Log("[ShutdownCommand] Execute");
    if (engine::Ref<HomeCenter> home = HomeCenter::Instance()) home->sceneObject()->SetActive(false);
    m_IsShutdowning = true;

    engine::Debug::Log("[ShutdownCommand] OnShutdownVideoEnd");
    // Registered before the companion application starts, so that the pause this start brings
    // about is not missed.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->RemoveEventListener(HomeCenter::Event_Orvik_OnApplicationPause, PauseHandler());
        bus->AddEventListener(HomeCenter::Event_Orvik_OnApplicationPause, PauseHandler());
    }
    try {
        AndroidNativeInterface::StartAppAtDisplay(CompanionPackage, 0, false);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[ShutdownCommand] The companion application did not start: ") + error.what());
    }
}

}  // namespace dirudu
