#include "home/shell/WidgetManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

WidgetManager& WidgetManager::Instance() {
    static WidgetManager s_Instance;
    return s_Instance;
}

// An entry is its package, or its address for web pages that share the browser's package.
std::string WidgetManager::KeyOf(const AppInfo& info) { return info.packageName + "\n" + info.url; }

engine::Ref<MovableWidget> WidgetManager::GetWidget(const AppInfo& info) {
    const auto it = m_Widgets.find(KeyOf(info));
    if (it == m_Widgets.end()) return {};
    if (!it->second) {
        m_Widgets.erase(it);
        return {};
    }
    return it->second;
}

engine::Ref<MovableWidget> WidgetManager::OpenWidget(const AppInfo& info, const engine::Vector3& startPos,
                                                     const engine::Quaternion& startRot, bool autoPickUp,
                                                     const OpenCallback& onOpen,
                                                     engine::Ref<MovableWidget> parentWidget) {
    engine::Ref<MovableWidget> widget = GetWidget(info);
    if (!widget) {
        auto object = engine::SceneObject::Create("Widget_" + (info.packageName.empty() ? info.label : info.packageName));
        if (!object) {
            ZVLogger::Error("[WidgetManager] OpenWidget: no scene to open " + info.packageName + " in");
            return {};
        }
        widget = object->AddComponent<MovableWidget>();
        widget->SetAppInfo(info);
        widget->SetPickedUp(autoPickUp);
        m_Widgets[KeyOf(info)] = widget;
    }
    if (parentWidget) widget->SetParentWidget(parentWidget);
    widget->transform()->SetPositionAndRotation(startPos, startRot);
    if (onOpen) onOpen(widget);
    return widget;
}

bool WidgetManager::TryDestroyWidget(const AppInfo& info) {
    engine::Ref<MovableWidget> widget = GetWidget(info);
    if (!widget) return false;
    m_Widgets.erase(KeyOf(info));
    engine::Object::Destroy(widget->sceneObject());
    return true;
}

}  // namespace dirudu
