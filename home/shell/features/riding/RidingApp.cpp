#include "home/shell/features/riding/RidingApp.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

std::shared_ptr<RidingApp>& RegisteredApp() {
    static std::shared_ptr<RidingApp> s_App;
    return s_App;
}

std::shared_ptr<RidingShareChannel>& RegisteredChannel() {
    static std::shared_ptr<RidingShareChannel> s_Channel;
    return s_Channel;
}

}  // namespace

void RidingApp::Register(std::shared_ptr<RidingApp> app) { RegisteredApp() = std::move(app); }

RidingApp* RidingApp::Current() {
    if (!RegisteredApp()) ZVLogger::Warning("[RidingApp] no riding application registered");
    return RegisteredApp().get();
}

void RidingShareChannel::Register(std::shared_ptr<RidingShareChannel> channel) { RegisteredChannel() = std::move(channel); }

RidingShareChannel* RidingShareChannel::Current() { return RegisteredChannel().get(); }

}  // namespace dirudu
