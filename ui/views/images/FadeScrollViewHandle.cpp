/*
 * Clones a fixed run of items under the content once, at start; from then on an item works out its
 * own opacity every frame, so the list tells it nothing about scrolling.
 */
#include "ui/views/images/FadeScrollViewHandle.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"

namespace dirudu {

// With the defaults the switch falls near distance 1.15: at 1.0, 0.61 beats 0.55 and gives 1; at
// 1.2, 0.532 does not, and the alpha drops to 0.184.
float ContentItem::AlphaAt(float distance, float offsetDistance, float offsetAlpha, float criticalValue) {
    return criticalValue < 1.0f - distance * offsetDistance ? 1.0f : 1.0f - distance * offsetAlpha;
}

void ContentItem::Update() {
    if (!m_StandardTrans || !m_CanvasGroup) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 reference = m_StandardTrans->position();
    const float distance = std::hypot(own.x - reference.x, own.y - reference.y);
    m_CanvasGroup->SetAlpha(AlphaAt(distance, OffsetDistance, OffsetAlpha, CriticalValue));
}

void FadeScrollViewHandle::Start() {
    if (!m_Content || m_ContentItem.empty()) return;
    for (int i = 0; i < kItemCount; ++i) {
        engine::Ref<engine::SceneObject> item = engine::Templates::Instantiate(m_ContentItem, m_Content);
        if (!item) return;
        item->SetActive(true);
        if (engine::Ref<ContentItem> content = item->GetComponent<ContentItem>()) content->SetIndex(i);
    }
}

}  // namespace dirudu
