/*
 * Takes the group's size from its panel on waking and lifts the group far up; without a panel both
 * sizes stay 0.
 */
#include "home/icons/links/RecommendLinksGroupEntity.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "home/icons/links/RecommendLinksDisplayView.h"

namespace dirudu {

void RecommendLinksGroupEntity::Awake() {
    engine::Ref<engine::RectTransform> rect =
        recommendLinksDisplayView ? recommendLinksDisplayView->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) {
        // Canvas units are thousandths of a metre.
        m_GroupWidth = (rect->rect().width + GROUP_GAP) / 1000.0f;
        m_GroupHeight = rect->rect().height / 1000.0f;
    }
    transform()->SetPosition(transform()->position() + engine::Vector3::up * FAR_HEIGHT);
}

}  // namespace dirudu
