#include "sdk/extensions/anchors/tools/AnchorLoadTool.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"
#include "sdk/extensions/anchors/tools/AnchorItem.h"
#include "sdk/extensions/anchors/tools/AnchorPlacement.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void AnchorLoadTool::Start() {
    engine::Ref<AnchorLoadTool> self(this);
    for (engine::Ref<AnchorItem> item : engine::Object::FindObjectsOfType<AnchorItem>(true)) {
        item->OnAnchorItemClick.push_back([self](const std::string& key, const engine::Ref<engine::SceneObject>& object) {
            if (self) self->OnAnchorItemClick(key, object);
        });
        m_AnchorPrefabDict[item->key] = item->sceneObject();
    }
    if (m_AnchorsHolder) m_AnchorsHolder->sceneObject()->SetActive(false);
    ZVWorldAnchorStore::GetAsync([self](std::shared_ptr<ZVWorldAnchorStore> store) {
        if (self) self->GetAnchorStoreCallBack(std::move(store));
    });
}

void AnchorLoadTool::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) AddAnchor();
    if (debugText) debugText->SetText(m_LogStr);
}

void AnchorLoadTool::Append(const std::string& line) { m_LogStr += line + "\n"; }

void AnchorLoadTool::OnAnchorItemClick(const std::string&, const engine::Ref<engine::SceneObject>& item) {
    AnchorPlacement::PickUp(item, target);
    SwitchAnchorPanel();
}

void AnchorLoadTool::AddAnchor() {
    if (!m_ZVWorldAnchorStore) return;
    const std::optional<bool> added = AnchorPlacement::Drop(*m_ZVWorldAnchorStore, target, m_LoadedAnchorDict);
    if (added) Append(std::string("Add anchor ") + (*added ? "True" : "False"));
}

void AnchorLoadTool::SwitchAnchorPanel() {
    if (m_AnchorsHolder) m_AnchorsHolder->sceneObject()->SetActive(!m_AnchorsHolder->sceneObject()->activeSelf());
}

void AnchorLoadTool::GetAnchorStoreCallBack(std::shared_ptr<ZVWorldAnchorStore> store) {
    if (!store) {
        ZVDebugger::Warning("[AnchorLoadTool] Store is null");
        return;
    }
    m_ZVWorldAnchorStore = std::move(store);
    Append("Load map result: true");
    for (const std::string& key : m_ZVWorldAnchorStore->GetAllIds().value_or(std::vector<std::string>{})) {
        Append("Get a anchor from ZVWorldAnchorStore  key: " + key);
        if (engine::Ref<engine::SceneObject> clone = AnchorPlacement::LoadItem(*m_ZVWorldAnchorStore, key, m_AnchorPrefabDict))
            m_LoadedAnchorDict[key] = clone;
    }
}

void AnchorLoadTool::Clear() {
    if (!m_ZVWorldAnchorStore) return;
    m_ZVWorldAnchorStore->Clear();
    Append("Clear all anchors");
}

}  // namespace dirudu
