/*
 * Adds or removes a whole list of event handlers in one call, in list order and on one bus
 * instance.
 */
#include "home/icons/BusListeners.h"

namespace dirudu {

bool SetBusListeners(std::initializer_list<BusListener> listeners, bool on) {
    const engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return false;
    for (const auto& [name, handler] : listeners) {
        if (on)
            bus->AddEventListener(name, handler);
        else
            bus->RemoveEventListener(name, handler);
    }
    return true;
}

}  // namespace dirudu
