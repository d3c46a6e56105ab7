/*
 * Brightens an image or a canvas group while its ARInteractiveItem is hovered and shows a tip text
 * meanwhile. Start subscribes to the item and sets the resting alpha, OnHover and OnOut both go
 * through AlphaTo, and OnDestroy ends the subscriptions.
 */
#include "apps/riding/behaviours/UIElementInOutEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/UITweens.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void UIElementInOutEffect::Start() {
    m_ARImage = GetComponent<engine::Image>();
    m_ARItem = GetComponent<ARInteractiveItem>();
    if (m_ARItem) {
        m_HoverToken = m_ARItem->OnHover.Subscribe([this] { OnHover(); });
        m_OutToken = m_ARItem->OnOut.Subscribe([this] { OnOut(); });
    }
    if (isCanvasGroup && canvasGroup) {
        canvasGroup->SetAlpha(normalAlpha);
    } else if (m_ARImage) {
        // The colour is read, changed in alpha only and written back, so the image keeps its tint.
        engine::Color color = m_ARImage->color();
        color.a = normalAlpha;
        m_ARImage->SetColor(color);
    }
    if (tipTMPTxt) tipTMPTxt->sceneObject()->SetActive(false);
}

// The subscribed handlers capture this, so they must be removed before the object goes; the tokens
// from Start identify them.
void UIElementInOutEffect::OnDestroy() {
    m_Fade.Kill();
    if (!m_ARItem) return;
    m_ARItem->OnHover.Unsubscribe(m_HoverToken);
    m_ARItem->OnOut.Unsubscribe(m_OutToken);
}

void UIElementInOutEffect::AlphaTo(float alpha) {
    // Killed even when the alpha is set directly, since a fade still running would overwrite the
    // new value.
    m_Fade.Kill();
    if (isCanvasGroup) {
        if (!canvasGroup) return;
        if (hasTween)
            m_Fade = tween::Fade(canvasGroup, alpha, tweenDuration);
        else
            canvasGroup->SetAlpha(alpha);
        return;
    }
    if (!m_ARImage) return;
    if (hasTween) {
        m_Fade = tween::Fade(engine::Ref<engine::Graphic>(m_ARImage), alpha, tweenDuration);
    } else {
        engine::Color color = m_ARImage->color();
        color.a = alpha;
        m_ARImage->SetColor(color);
    }
}

void UIElementInOutEffect::OnHover() {
    AlphaTo(1.0f);
    if (!tipTMPTxt) return;
    // The text is fetched at each hover, not once at start, and the tip appears at once while the
    // alpha may still be fading.
    tipTMPTxt->SetText(Localization::GetText(languageKey));
    tipTMPTxt->sceneObject()->SetActive(true);
}

void UIElementInOutEffect::OnOut() {
    AlphaTo(normalAlpha);
    if (tipTMPTxt) tipTMPTxt->sceneObject()->SetActive(false);
}

}  // namespace dirudu
