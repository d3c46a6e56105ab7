/*
 * Builds the default session parts as factories, so no part is created until its factory is
 * called. The trackable manager and the native configuration are made new at each call, while the
 * tracking comes from the subsystem registry. Input stays empty and AddRenderer keeps its default.
 */
#include "sdk/core/session/ZVSessionParts.h"

#include <vector>

#include "sdk/core/ZVFrame.h"
#include "sdk/core/subsystems/ZVSubsystemManager.h"
#include "sdk/core/trackables/NativeConfigration.h"
#include "sdk/core/trackables/ZVTrackableManager.h"
#include "sdk/core/tracking/ZVTrackingSubsystem.h"

namespace dirudu {

ZVSessionParts ZVSessionParts::Own() {
    ZVSessionParts parts;
    // One tracking for the process, as the registry keeps it; each session's start binds it to that
    // session's native holder.
    parts.NewTrackingSubsystem = []() -> std::shared_ptr<ISessionTracking> {
        std::vector<ZVTrackingSubsystemDescriptor*> descriptors;
        ZVSubsystemManager::GetSubsystemDescriptors(descriptors);
        // Stays null when no descriptor has the tracking's name; if several have it, the last one
        // wins.
        ZVTrackingSubsystem* tracking = nullptr;
        for (ZVTrackingSubsystemDescriptor* descriptor : descriptors)
            if (descriptor->id() == ZVTrackingSubsystemDescriptor::Name) tracking = descriptor->Create();
        if (tracking == nullptr) return nullptr;
        // Sharing with an empty shared_ptr gives a pointer that owns nothing: dropping its last
        // copy does not delete the tracking, which the registry keeps.
        return std::shared_ptr<ISessionTracking>(std::shared_ptr<void>(), tracking);
    };
    parts.NewTrackableManager = []() -> std::shared_ptr<ILifecycle> { return std::make_shared<ZVTrackableManager>(); };
    parts.NewNativeConfigration = [](NativeInterface& native) -> std::shared_ptr<ISessionConfigration> {
        return std::make_shared<NativeConfigration>(native);
    };
    parts.FramePreUpdate = [](LostTrackingReason& reason) { ZVFrame::OnPreUpdate(reason); };
    return parts;
}

}  // namespace dirudu
