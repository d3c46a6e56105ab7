/*
 * Keeps one registered riding application and one share channel, each in its own slot that
 * Register overwrites and Current reads without handing over ownership.
 */
#include "home/shell/features/riding/RidingApp.h"

#include "home/shell/RegisteredSlot.h"

namespace dirudu {

using RegisteredApp = RegisteredSlot<RidingApp>;
using RegisteredChannel = RegisteredSlot<RidingShareChannel>;

void RidingApp::Register(std::shared_ptr<RidingApp> app) { RegisteredApp::Held() = std::move(app); }

RidingApp* RidingApp::Current() { return RegisteredApp::OrWarn("[RidingApp] no riding application registered"); }

void RidingShareChannel::Register(std::shared_ptr<RidingShareChannel> channel) { RegisteredChannel::Held() = std::move(channel); }

// Logs nothing when empty, since having no channel is an ordinary state.
RidingShareChannel* RidingShareChannel::Current() { return RegisteredChannel::Held().get(); }

}  // namespace dirudu
