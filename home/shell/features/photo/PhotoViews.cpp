/*
 * Keeps the one registered photo application in a shared slot, through which the window, bars and
 * module reach it.
 */
#include "home/shell/features/photo/PhotoViews.h"

#include "home/shell/RegisteredSlot.h"

namespace dirudu {

using Registered = RegisteredSlot<PhotoViews>;

// Replaces the former holder, so don't keep a pointer from Current() across this call.
void PhotoViews::Register(std::shared_ptr<PhotoViews> views) { Registered::Held() = std::move(views); }

PhotoViews* PhotoViews::Current() { return Registered::OrWarn("[PhotoViews] no photo application registered"); }

}  // namespace dirudu
