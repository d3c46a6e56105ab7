/*
 * Matches the number of page marks to the page count and moves the highlight onto the current
 * mark, where UpdatePageCount ends by calling OnCurrentPageChanged to place the highlight again.
 */
#include "ui/views/paging/MXPageViewBar.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"

namespace dirudu {

void MXPageViewBar::UpdatePageCount(int pageCount) {
    if (!pageMarkContainer || pageMarkContainer->childCount() == pageCount) return;
    // The highlight waits on the bar while marks come and go.
    if (pageHighLightedMark) pageHighLightedMark->SetParent(transform(), true);
    // A negative count is treated as 0; otherwise the loop would go on asking an empty container
    // for its first child.
    while (pageMarkContainer->childCount() > std::max(pageCount, 0)) {
        engine::Ref<engine::Transform> first = pageMarkContainer->GetChild(0);
        first->SetParent(nullptr, true);  // the count drops now, not at the end of the frame
        engine::Object::Destroy(first->sceneObject());
    }
    while (pageMarkContainer->childCount() < pageCount && !pageMarkTemplate.empty()) {
        engine::Ref<engine::SceneObject> mark = engine::Templates::Instantiate(pageMarkTemplate, pageMarkContainer);
        // The count has not grown, so going on would loop forever.
        if (!mark) break;
        mark->transform()->SetAsLastSibling();
    }
    OnCurrentPageChanged(m_CurrentPageIndex);
}

void MXPageViewBar::OnCurrentPageChanged(int index) {
    if (!pageMarkContainer) return;
    const int marks = pageMarkContainer->childCount();
    index = std::clamp(index, 0, marks);
    m_CurrentPageIndex = index;
    // No mark exists at this index, so GetChild must not be reached.
    if (index >= marks) return;
    if (pageHighLightedMark) {
        pageHighLightedMark->SetParent(pageMarkContainer->GetChild(index), true);
        pageHighLightedMark->SetLocalPosition(engine::Vector3());
        pageHighLightedMark->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
    }
    sceneObject()->SetActive(marks > 1);
    // Only the marks are reset. The highlight is a child of one of them, so its 1.2 is relative to
    // a mark of scale 1.
    for (int i = 0; i < marks; ++i) pageMarkContainer->GetChild(i)->SetLocalScale(engine::Vector3::one);
}

}  // namespace dirudu
