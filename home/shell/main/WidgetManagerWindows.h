#pragma once
#include "framework/applist/AppWindows.h"

namespace dirudu {

// The window manager as the framework reaches it: its open, destroy and find calls.
class WidgetManagerWindows : public AppWindows::Service {
public:
    engine::Ref<engine::Behaviour> Open(const AppInfo& info, const engine::Vector3& position,
                                        const engine::Quaternion& rotation, bool autoPickUp) override;
    bool Destroy(const AppInfo& info) override;
    engine::Ref<engine::Behaviour> Find(const AppInfo& info) override;
};

}  // namespace dirudu
