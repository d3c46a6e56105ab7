/*
 * Passes presses on a child's own collider to the nearest interactive item above it, looked up
 * afresh for each event so that reparenting is followed.
 */
#include "home/frame/views/DeliverEventToParent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

engine::Ref<ARInteractiveItem> ItemAbove(const engine::Ref<engine::Transform>& start) {
    // Starts at the parent, so an item on this very object is passed over.
    for (engine::Ref<engine::Transform> node = start ? start->parent() : nullptr; node; node = node->parent())
        if (engine::Ref<ARInteractiveItem> item = node->sceneObject()->GetComponent<ARInteractiveItem>()) return item;
    return nullptr;
}

}  // namespace

// False when delivery is switched off or no item is found; otherwise the item's own answer.
bool DeliverEventToParent::PointerDownHandler() {
    if (!DeliverDownEvent) return false;
    engine::Ref<ARInteractiveItem> item = ItemAbove(transform());
    return item && item->Down();
}

bool DeliverEventToParent::PointerUpHandler() {
    if (!DeliverUpEvent) return false;
    engine::Ref<ARInteractiveItem> item = ItemAbove(transform());
    return item && item->Up();
}

void DeliverEventToParent::OnPointerDown(engine::PointerEventData&) { PointerDownHandler(); }
void DeliverEventToParent::OnPointerUp(engine::PointerEventData&) { PointerUpHandler(); }

}  // namespace dirudu
