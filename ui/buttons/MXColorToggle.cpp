/*
 * Subscribes in Awake to the hover and out events of the item on its object and switches between
 * two looks; OnDestroy drops both subscriptions. The effect object and the background are handled
 * independently, and either may be null.
 */
#include "ui/buttons/MXColorToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void MXColorToggle::Awake() {
    m_Toggle = GetComponent<engine::Toggle>();
    m_InteractiveItem = GetComponent<ARInteractiveItem>();
    if (m_InteractiveItem) {
        const engine::Ref<MXColorToggle> self(this);
        m_HoverToken = m_InteractiveItem->OnHover.Subscribe([self] {
            // A virtual call, so a subclass's override is what runs on the event.
            if (self) self->OnHoverIn();
        });
        m_OutToken = m_InteractiveItem->OnOut.Subscribe([self] {
            if (self) self->OnHoverOut();
        });
    }
    // Runs with or without an item, so the effect object's saved active state does not matter.
    OnHoverOut();
}

void MXColorToggle::OnDestroy() {
    if (!m_InteractiveItem) return;
    m_InteractiveItem->OnHover.Unsubscribe(m_HoverToken);
    m_InteractiveItem->OnOut.Unsubscribe(m_OutToken);
}

void MXColorToggle::OnHoverIn() {
    if (m_HoverEffect) m_HoverEffect->SetActive(true);
    if (m_CheckBgImg) m_CheckBgImg->SetColor(m_BgHightLightColor);
}

void MXColorToggle::OnHoverOut() {
    if (m_HoverEffect) m_HoverEffect->SetActive(false);
    if (m_CheckBgImg) m_CheckBgImg->SetColor(m_BgNormalColor);
}

}  // namespace dirudu
