/*
 * Passes the engine's pause and resume on to the event bus, sent as the home centre; with no bus
 * it does nothing.
 */
#include "home/shell/main/HomePauseRelay.h"

#include "framework/events/EventCenter.h"
#include "home/shell/main/HomeCenter.h"

namespace dirudu {

void HomePauseRelay::OnApplicationPause(bool paused) {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(HomeCenter::Event_Orvik_OnApplicationPause, home, paused);
}

}  // namespace dirudu
