#pragma once

#include <initializer_list>
#include <utility>

#include "framework/events/EventCenter.h"

namespace dirudu {

// A handler of the event bus with the event's name.
using BusListener = std::pair<const char*, EventCenter::Handler>;

// Adds each handler under its name to the event bus (on) or takes it off; false, with nothing
// done, when there is no bus.
bool SetBusListeners(std::initializer_list<BusListener> listeners, bool on);

}  // namespace dirudu
