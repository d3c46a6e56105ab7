/*
 * Polls the recycle button every frame and acts on changes only, by comparing the hover state with
 * the one kept from the frame before. Start sets the unlit look, which matches the kept state's
 * initial false.
 */
#include "home/icons/storage/HomeWebViewIconRecycleButtonHoverEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "home/icons/storage/AppIconRecycleButton.h"

namespace dirudu {

void HomeWebViewIconRecycleButtonHoverEffect::Start() {
    if (m_TargetGraphic) m_TargetGraphic->SetColor(m_Colors.normalColor);
    if (buttonTxt) buttonTxt->sceneObject()->SetActive(false);
}

void HomeWebViewIconRecycleButtonHoverEffect::Update() {
    if (!m_RecycleButton) return;
    const bool hovering = m_RecycleButton->IsHoveringByAppIcon();
    // States of false, true, true, false over four frames light the button in the second and put
    // it out in the fourth.
    if (hovering && !m_IsLastHoveringByAppIcon) OnHoverByAppIcon();
    if (!hovering && m_IsLastHoveringByAppIcon) OnOutByAppIcon();
    m_IsLastHoveringByAppIcon = hovering;
}

void HomeWebViewIconRecycleButtonHoverEffect::OnHoverByAppIcon() {
    if (m_TargetGraphic) m_TargetGraphic->SetColor(m_Colors.highlightedColor);
    if (buttonTxt) buttonTxt->sceneObject()->SetActive(true);
}

void HomeWebViewIconRecycleButtonHoverEffect::OnOutByAppIcon() {
    if (m_TargetGraphic) m_TargetGraphic->SetColor(m_Colors.normalColor);
    if (buttonTxt) buttonTxt->sceneObject()->SetActive(false);
}

}  // namespace dirudu
