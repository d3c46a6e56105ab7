/*
 * Adapts the framework's window service to the shared window manager and keeps no state of its
 * own.
 */
#include "home/shell/main/WidgetManagerWindows.h"

#include "home/shell/WidgetManager.h"

namespace dirudu {

engine::Ref<engine::Behaviour> WidgetManagerWindows::Open(const AppInfo& info, const engine::Vector3& position,
                                                          const engine::Quaternion& rotation, bool autoPickUp) {
    // The last two arguments of OpenWidget have no counterpart in this interface, so they go as
    // null.
    return WidgetManager::Instance().OpenWidget(info, position, rotation, autoPickUp, nullptr, nullptr);
}

bool WidgetManagerWindows::Destroy(const AppInfo& info) { return WidgetManager::Instance().TryDestroyWidget(info); }

engine::Ref<engine::Behaviour> WidgetManagerWindows::Find(const AppInfo& info) {
    return WidgetManager::Instance().GetWidget(info);
}

}  // namespace dirudu
