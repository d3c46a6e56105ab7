/*
 * Moves an item between three states: template, carried and placed. Each step makes a fresh clone
 * through AnchorItem::Clone instead of moving an existing object. The caller owns the carried
 * target and the map of placed objects, and both are changed here in step with the store.
 */
#include "sdk/extensions/anchors/tools/AnchorPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/extensions/anchors/ZVWorldAnchor.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"
#include "sdk/extensions/anchors/tools/AnchorItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu::AnchorPlacement {

void PickUp(const engine::Ref<engine::SceneObject>& item, engine::Ref<engine::Transform>& target) {
    // The old carried item goes first, so target ends up empty when the new item can't be cloned.
    if (target) engine::Object::DestroyImmediate(target->sceneObject());
    target = {};
    engine::Ref<engine::SceneObject> clone = AnchorItem::Clone(item);
    if (!clone) return;
    target = clone->transform();
    engine::Ref<ControllerAnchorsHelper> helper = ZVInput::AnchorsHelper();
    engine::Ref<engine::Transform> hand =
        helper ? helper->GetAnchor(ControllerAnchorEnum::RightModelAnchor) : engine::Ref<engine::Transform>();
    // SetPositionAndRotation comes after SetParent, so the pose is set on the hand's child, which
    // then follows the controller. With the hand at (0, 1, 0) and forward (0, 0, 1) the item lands
    // at (0, 1, 1). Without a hand the clone stays where its template put it.
    if (hand) {
        target->SetParent(hand);
        target->SetPositionAndRotation(hand->position() + hand->forward() * 1.0f, hand->rotation());
    }
    if (engine::Ref<engine::BoxCollider> collider = clone->GetComponent<engine::BoxCollider>())
        engine::Object::DestroyImmediate(collider);
}

std::optional<bool> Drop(ZVWorldAnchorStore& store, engine::Ref<engine::Transform>& target,
                         std::map<std::string, engine::Ref<engine::SceneObject>>& placed) {
    if (!target || !target->sceneObject()->GetComponent<AnchorItem>()) return std::nullopt;
    // The clone comes from the template, not from the carried object, so the collider that PickUp
    // removed is not missing on the placed item. When cloning fails, target is kept and the item
    // is still carried.
    engine::Ref<engine::SceneObject> clone = AnchorItem::Clone(target->sceneObject());
    if (!clone) return std::nullopt;
    clone->transform()->SetPositionAndRotation(target->position(), target->rotation());
    clone->SetActive(true);
    const std::string key = clone->GetComponent<AnchorItem>()->key;
    store.Delete(key);
    const bool added = static_cast<bool>(store.AddAnchor(key, clone));
    if (added) {
        // The object placed earlier under this key is destroyed only once the new anchor exists,
        // so one key has one object in the scene. The reference is tested because that object may
        // already be gone.
        auto earlier = placed.find(key);
        if (earlier != placed.end() && earlier->second && earlier->second != clone)
            engine::Object::DestroyImmediate(earlier->second);
        placed[key] = clone;
    } else {
        engine::Object::DestroyImmediate(clone);
    }
    // The carried item is used up whether or not an anchor was made.
    engine::Object::DestroyImmediate(target->sceneObject());
    target = {};
    return added;
}

engine::Ref<engine::SceneObject> LoadItem(ZVWorldAnchorStore& store, const std::string& key,
                                          const std::map<std::string, engine::Ref<engine::SceneObject>>& templates) {
    auto found = templates.find(key);
    if (found == templates.end() || !found->second) return {};
    engine::Ref<engine::SceneObject> clone = AnchorItem::Clone(found->second);
    if (!clone) return {};
    clone->SetActive(true);
    // The result of Load is not checked: with no anchor for the key the clone is still returned,
    // just not hung anywhere.
    store.Load(key, clone);
    return clone;
}

}  // namespace dirudu::AnchorPlacement
