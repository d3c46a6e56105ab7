/*
 * Ties the items of the scene to the store through two maps by key: one holds the template
 * objects, the other the objects placed or restored. CollectItems has to run before TakeStore,
 * which looks up a template for each stored key. After that a click fills target through
 * AnchorPlacement and a trigger press empties it again into an anchor.
 */
#include "sdk/extensions/anchors/tools/AnchorItemPanel.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"
#include "sdk/extensions/anchors/tools/AnchorItem.h"
#include "sdk/extensions/anchors/tools/AnchorPlacement.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void AnchorItemPanel::CollectItems() {
    engine::Ref<AnchorItemPanel> self(this);
    for (engine::Ref<AnchorItem> item : engine::Object::FindObjectsOfType<AnchorItem>(true)) {
        // Each call adds another handler to every item found, so a second call would make one
        // click toggle the panel twice. Of two items with the same key, the later one found
        // becomes the template.
        item->OnAnchorItemClick.push_back([self](const std::string& key, const engine::Ref<engine::SceneObject>& object) {
            if (self) self->OnAnchorItemClick(key, object);
        });
        m_AnchorPrefabDict[item->key] = item->sceneObject();
    }
    if (const engine::Ref<engine::Transform> panel = ItemPanel()) panel->sceneObject()->SetActive(false);
}

void AnchorItemPanel::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) AddAnchor();
    if (debugText) debugText->SetText(m_LogStr);
}

void AnchorItemPanel::Append(const std::string& line) { m_LogStr += line + "\n"; }

void AnchorItemPanel::OnAnchorItemClick(const std::string&, const engine::Ref<engine::SceneObject>& item) {
    AnchorPlacement::PickUp(item, target);
    // The clicked item sits on the visible panel, so the toggle hides it while the item is
    // carried.
    SwitchAnchorPanel();
}

void AnchorItemPanel::AddAnchor() {
    if (!m_ZVWorldAnchorStore) return;
    const std::optional<bool> added = AnchorPlacement::Drop(*m_ZVWorldAnchorStore, target, m_LoadedAnchorDict);
    // Without an item to drop the result is empty and nothing is logged; "False" means that an
    // item was dropped but no anchor was made.
    if (added) Append(std::string("Add anchor ") + (*added ? "True" : "False"));
}

void AnchorItemPanel::SwitchAnchorPanel() {
    if (const engine::Ref<engine::Transform> panel = ItemPanel())
        panel->sceneObject()->SetActive(!panel->sceneObject()->activeSelf());
}

void AnchorItemPanel::TakeStore(std::shared_ptr<ZVWorldAnchorStore> store) {
    m_ZVWorldAnchorStore = std::move(store);
    Append("Load map result: true");
    // The store must not be null here. An empty table gives no ids and skips the loop; "root" is
    // among the ids and is passed over unless an item has that key.
    for (const std::string& key : m_ZVWorldAnchorStore->GetAllIds().value_or(std::vector<std::string>{})) {
        Append("Get a anchor from ZVWorldAnchorStore  key: " + key);
        if (engine::Ref<engine::SceneObject> clone = AnchorPlacement::LoadItem(*m_ZVWorldAnchorStore, key, m_AnchorPrefabDict))
            m_LoadedAnchorDict[key] = clone;
    }
}

}  // namespace dirudu
