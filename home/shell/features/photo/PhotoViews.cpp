#include "home/shell/features/photo/PhotoViews.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

std::shared_ptr<PhotoViews>& Registered() {
    static std::shared_ptr<PhotoViews> s_Views;
    return s_Views;
}

}  // namespace

void PhotoViews::Register(std::shared_ptr<PhotoViews> views) { Registered() = std::move(views); }

PhotoViews* PhotoViews::Current() {
    if (!Registered()) ZVLogger::Warning("[PhotoViews] no photo application registered");
    return Registered().get();
}

}  // namespace dirudu
