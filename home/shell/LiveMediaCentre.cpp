/*
 * Keeps the registered media centre in a shared slot and hands it out as a plain pointer to test
 * for null.
 */
#include "home/shell/LiveMediaCentre.h"

#include "home/shell/RegisteredSlot.h"

namespace dirudu {

using Registered = RegisteredSlot<LiveMediaCentre>;

void LiveMediaCentre::Register(std::shared_ptr<LiveMediaCentre> centre) { Registered::Held() = std::move(centre); }

LiveMediaCentre* LiveMediaCentre::Current() { return Registered::OrWarn("[LiveMediaCentre] no media centre registered"); }

}  // namespace dirudu
