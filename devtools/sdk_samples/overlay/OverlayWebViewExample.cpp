/*
 * Replaces the shown web item with a fresh clone of the template on each Load, closing the old one
 * first.
 */
#include "devtools/sdk_samples/overlay/OverlayWebViewExample.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/webbridge/WebOverlayItem.h"

namespace dirudu {

void OverlayWebViewExample::Load() {
    if (m_CurrentItem) m_CurrentItem->Close();
    // Cleared at once, so a failed clone doesn't leave the closed item as the current one.
    m_CurrentItem = nullptr;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_OverlayPrefab, transform());
    engine::Ref<WebOverlayItem> item = object ? object->GetComponent<WebOverlayItem>() : nullptr;
    if (!item) {
        ZVDebugger::Error("[OverlayWebViewExample] no web overlay item in " + m_OverlayPrefab);
        if (object) engine::Object::Destroy(object);
        return;
    }
    m_CurrentItem = item;
    // The state is set while the clone is still inactive, so it wakes in the right one.
    item->Reset(WebOverlayItem::WebState::Normal);
    object->SetActive(true);
}

}  // namespace dirudu
