/*
 * Ties a list view to its recycling tool: Bind subscribes ShowInfo to the tool's row event,
 * Rebuild sizes the rows, and OnDestroy ends the subscription. A token of 0 means not subscribed,
 * which lets Bind be called repeatedly without subscribing twice.
 */
#include "apps/media/online/YoutubeScrollList.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

void YoutubeScrollList::Bind() {
    // Without a tool nothing is recorded, so a later call can still bind.
    if (!m_Tool || m_ShowToken != 0) return;
    engine::Ref<YoutubeScrollList> self(this);
    m_ShowToken = m_Tool->showInfoEvent.Subscribe([self](IScrollViewItem& row, int index) {
        if (self) self->ShowInfo(row, index);
    });
    if (!m_ScrollRect) m_ScrollRect = m_Tool->ScrollRect();
}

void YoutubeScrollList::OnDestroy() {
    if (m_Tool && m_ShowToken != 0) m_Tool->showInfoEvent.Unsubscribe(m_ShowToken);
    m_ShowToken = 0;
}

engine::Ref<engine::RectTransform> YoutubeListRow::rectTransform() {
    if (!m_RectTransform) m_RectTransform = sceneObject()->GetComponent<engine::RectTransform>();
    return m_RectTransform;
}

// m_Tool must be set before this is called.
void YoutubeScrollList::Rebuild(int rows) {
    if (!m_Tool->IsInited()) {
        m_Tool->Init(rows);
    } else {
        if (m_RectTran) m_RectTran->SetAnchoredPosition({m_RectTran->anchoredPosition().x, 0.0f});
        m_Tool->ReInit(rows);
    }
    if (rows == 0)
        for (const engine::Ref<IScrollViewItem>& row : m_Tool->DataLink())
            if (row) row->sceneObject()->SetActive(false);
}

}  // namespace dirudu
