/*
 * Tweens a target's depth and scale between rest and hover. Start finds the item and target, notes
 * the rest depth and subscribes; OnHover and OnOut both go through TweenTo.
 */
#include "apps/share/ui/ShareHoverUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void ShareHoverUI::Start() {
    if (!m_Interactive) m_Interactive = sceneObject()->GetComponent<ARInteractiveItem>();
    if (!m_Target) m_Target = sceneObject()->GetComponent<engine::RectTransform>();
    if (m_Target) m_OrgZ = m_Target->anchoredPosition3D().z;
    if (!m_Interactive) return;
    engine::Ref<ShareHoverUI> self(this);
    m_HoverToken = m_Interactive->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_Interactive->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
}

void ShareHoverUI::OnDestroy() {
    // The item may sit on another object and outlive this one, so the handlers are taken off by
    // their tokens.
    if (!m_Interactive) return;
    m_Interactive->OnHover.Unsubscribe(m_HoverToken);
    m_Interactive->OnOut.Unsubscribe(m_OutToken);
}

void ShareHoverUI::OnHover() { TweenTo(m_HoverZ, m_HoverScaleValue); }

// Depth returns to the value noted in Start, scale to 1.
void ShareHoverUI::OnOut() { TweenTo(m_OrgZ, 1.0f); }

void ShareHoverUI::TweenTo(float z, float scale) {
    if (!m_Target) return;
    if (m_MoveSwitch) tween::LocalMoveZ(m_Target, z, m_Duration, true);
    if (m_ScaleSwitch) tween::Scale(m_Target, scale, m_Duration);
}

}  // namespace dirudu
