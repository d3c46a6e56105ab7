/*
 * Delivers a notification to a whole subtree, a node's own components before its children's.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICast.h"

namespace engine {

void UIBehaviour::Broadcast(Transform* node, void (UIBehaviour::*fn)())
{
    if (node == nullptr)
        return;
    SceneObject* obj = node->sceneObjectPtr();
    // The count is read again each round, so the loop stays within the list when fn removes
    // components.
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Ref<Component> c = obj->GetComponentAt(i);
        // A call through the member pointer still dispatches virtually, so overrides run.
        if (auto* ui = uicast::As<UIBehaviour>(c.Get()); ui && !ui->IsDestroyed())
            (ui->*fn)();
    }
    // Copy: a callback may reparent or destroy children.
    std::vector<Ref<Transform>> children;
    children.reserve(node->children().size());
    for (Transform* child : node->children())
        children.emplace_back(child);
    for (const auto& child : children)
        if (child)
            Broadcast(child.Get(), fn);
}

} // namespace engine
