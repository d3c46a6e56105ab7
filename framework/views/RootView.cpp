#include "framework/views/RootView.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

std::map<std::string, engine::Ref<RootView>>& RootView::instanceMap() {
    static std::map<std::string, engine::Ref<RootView>> s_InstanceMap;
    return s_InstanceMap;
}

engine::Ref<RootView> RootView::GetInstance(const std::string& key) {
    auto& map = instanceMap();
    auto it = map.find(key);
    return it == map.end() ? engine::Ref<RootView>() : it->second;
}

engine::Ref<RootView> RootView::GetOrLoad(const std::string& resourcePath, const std::string& multitonKey) {
    if (auto live = GetInstance(multitonKey)) return live;
    return Load(resourcePath, multitonKey);
}

engine::Ref<RootView> RootView::Load(const std::string& resourcePath, const std::string& multitonKey) {
    if (!engine::Templates::Exists(resourcePath)) {
        ZVLogger::Error("root view: missing root view prefab " + resourcePath);
        return {};
    }
    auto object = engine::Templates::Instantiate(resourcePath, engine::Vector3(0, 0, 0), engine::Quaternion::identity);
    if (!object) return {};
    auto view = object->GetComponent<RootView>();
    if (!view) {
        ZVLogger::Error("root view: missing root view prefab " + resourcePath);
        engine::Object::DestroyImmediate(object);
        return {};
    }
    object->SetName(multitonKey);
    view->multitonKey = multitonKey;
    instanceMap()[multitonKey] = view;
    return view;
}

void RootView::Awake() {
    auto& map = instanceMap();
    auto it = map.find(multitonKey);
    if (it == map.end() || !it->second) {
        map[multitonKey] = engine::Ref<RootView>(this);
        return;
    }
    engine::Object::DestroyImmediate(sceneObject());
}

void RootView::OnDestroy() {
    auto& map = instanceMap();
    auto it = map.find(multitonKey);
    if (it != map.end() && it->second.Get() == this) map.erase(it);
}

}  // namespace dirudu
