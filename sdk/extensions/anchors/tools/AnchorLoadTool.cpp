/*
 * Connects the shared item panel to the anchor store: Start collects the templates before it asks
 * for the store, because the callback restores the stored items from them.
 */
#include "sdk/extensions/anchors/tools/AnchorLoadTool.h"

#include <utility>

#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"

namespace dirudu {

void AnchorLoadTool::Start() {
    CollectItems();
    engine::Ref<AnchorLoadTool> self(this);
    ZVWorldAnchorStore::GetAsync([self](std::shared_ptr<ZVWorldAnchorStore> store) {
        if (self) self->GetAnchorStoreCallBack(std::move(store));
    });
}

void AnchorLoadTool::GetAnchorStoreCallBack(std::shared_ptr<ZVWorldAnchorStore> store) {
    if (!store) {
        ZVDebugger::Warning("[AnchorLoadTool] Store is null");
        return;
    }
    TakeStore(std::move(store));
}

void AnchorLoadTool::Clear() {
    // Before the store has arrived this does nothing and logs nothing.
    if (!m_ZVWorldAnchorStore) return;
    m_ZVWorldAnchorStore->Clear();
    Append("Clear all anchors");
}

}  // namespace dirudu
