/*
 * Forwards window requests to whichever manager was registered last, held in one process-wide
 * slot. Open, Destroy and Find read that slot on each call, so a replacement takes effect at once
 * and a cleared slot gives an empty answer.
 */
#include "framework/applist/AppWindows.h"

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "framework/applist/AppInfo.h"

namespace dirudu {
namespace {

// The slot is a local static built on first use, so registering works even during static
// initialisation.
std::shared_ptr<AppWindows::Service>& Registered() {
    static std::shared_ptr<AppWindows::Service> s_Service;
    return s_Service;
}

}  // namespace

void AppWindows::Register(std::shared_ptr<Service> service) { Registered() = std::move(service); }

engine::Ref<engine::Behaviour> AppWindows::Open(const AppInfo& info, const engine::Vector3& position,
                                                const engine::Quaternion& rotation, bool autoPickUp) {
    if (!Registered()) {
        engine::Debug::LogWarning("[AppWindows] no window manager to open " + info.packageName);
        return {};
    }
    return Registered()->Open(info, position, rotation, autoPickUp);
}

bool AppWindows::Destroy(const AppInfo& info) {
    if (!Registered()) {
        engine::Debug::LogWarning("[AppWindows] no window manager to destroy the window of " + info.packageName);
        return false;
    }
    return Registered()->Destroy(info);
}

// Unlike Open and Destroy, a missing manager is answered here without a log line.
engine::Ref<engine::Behaviour> AppWindows::Find(const AppInfo& info) {
    return Registered() ? Registered()->Find(info) : engine::Ref<engine::Behaviour>();
}

}  // namespace dirudu
