/*
 * Keeps one replaceable, shared media centre and lends it out as a plain pointer, which is null,
 * with a warning logged, while none is registered.
 */
#include "home/shell/features/live/LiveMediaCentre.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

std::shared_ptr<LiveMediaCentre>& Registered() {
    static std::shared_ptr<LiveMediaCentre> s_Centre;
    return s_Centre;
}

}  // namespace

void LiveMediaCentre::Register(std::shared_ptr<LiveMediaCentre> centre) { Registered() = std::move(centre); }

LiveMediaCentre* LiveMediaCentre::Current() {
    if (!Registered()) ZVLogger::Warning("[LiveMediaCentre] no media centre registered");
    return Registered().get();
}

}  // namespace dirudu
