/*
 * Fades a list item as it folds: the first enable subscribes to a depth effect's FoldAction, and
 * each reported amount sets the canvas group's alpha.
 */
#include "framework/effects/ScrollViewItemAlpha.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/effects/ScrollViewDepthVision.h"

namespace dirudu {

void ScrollViewItemAlpha::OnEnable() {
    if (!m_FirstEnable) return;
    m_FirstEnable = false;
    if (!m_DepthVision) m_DepthVision = GetComponent<ScrollViewDepthVision>();
    if (!m_CanvasGroup) m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (m_DepthVision) {
        m_Token = m_DepthVision->FoldAction.Subscribe([this](float amount) { OnFoldAction(amount); });
        m_Subscribed = true;
    }
}

void ScrollViewItemAlpha::OnFoldAction(float amount) {
    // A fold of 0.25 item heights gives alpha 0.75, and a whole height gives 0.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f - amount);
}

void ScrollViewItemAlpha::OnDestroy() {
    // The handler captures this, so it must not stay subscribed after this component is gone.
    if (m_Subscribed && m_DepthVision) m_DepthVision->FoldAction.Unsubscribe(m_Token);
    m_Subscribed = false;
}

}  // namespace dirudu
