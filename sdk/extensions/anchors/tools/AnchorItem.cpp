/*
 * Builds copies of a keyed panel item from its view template, passes clicks on it to the
 * registered handlers, and deletes its key through the store that Start asks for.
 */
#include "sdk/extensions/anchors/tools/AnchorItem.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"

namespace dirudu {

engine::Ref<engine::SceneObject> AnchorItem::Clone(const engine::Ref<engine::SceneObject>& item) {
    engine::Ref<AnchorItem> original = item ? item->GetComponent<AnchorItem>() : engine::Ref<AnchorItem>();
    if (!original || original->templatePath.empty()) return {};
    engine::Ref<engine::SceneObject> clone = engine::Templates::Instantiate(original->templatePath);
    if (!clone) return {};
    engine::Ref<AnchorItem> copy = clone->GetComponent<AnchorItem>();
    // A template may bring its own AnchorItem, so one is added only when it has none. The click
    // handlers are not copied: a clone starts without those registered on the original.
    if (!copy) copy = clone->AddComponent<AnchorItem>();
    copy->key = original->key;
    copy->templatePath = original->templatePath;
    return clone;
}

void AnchorItem::Start() {
    engine::Ref<AnchorItem> self(this);
    ZVWorldAnchorStore::GetAsync([self](std::shared_ptr<ZVWorldAnchorStore> store) {
        if (self) self->m_ZVWorldAnchorStore = std::move(store);
    });
}

void AnchorItem::OnPointerClick(engine::PointerEventData&) {
    // Runs over a copy of the list, so a handler may add or remove handlers without breaking the
    // loop.
    const std::vector<ClickHandler> handlers = OnAnchorItemClick;
    for (const ClickHandler& handler : handlers)
        if (handler) handler(key, sceneObject());
}

void AnchorItem::DeleteKey() {
    if (m_ZVWorldAnchorStore) m_ZVWorldAnchorStore->Delete(key);
}

}  // namespace dirudu
