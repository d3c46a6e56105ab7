#include "sdk/core/ZVNotificationListener.h"

#include <vector>

#include "engine/core/Transform.h"

namespace dirudu {

void ZVNotificationListener::ClearAll() {
    engine::Ref<engine::Transform> root = transform();
    std::vector<engine::Ref<engine::SceneObject>> windows;
    for (int i = 0; i < root->childCount(); ++i) windows.push_back(root->GetChild(i)->sceneObject());
    for (const auto& window : windows) engine::Object::Destroy(window);
}

}  // namespace dirudu
