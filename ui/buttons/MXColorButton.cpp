/*
 * Paints one image from a stored colour block: UpdateUI only refills the block from the theme,
 * while enable, hover and out paint from it through Apply. Start ties hover and out to the
 * interactive item, and OnDestroy unties them.
 */
#include "ui/buttons/MXColorButton.h"

#include "engine/ui/Image.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/themes/ColorsData.h"

namespace dirudu {

void MXColorButton::OnEnable() {
    ARThemeUIBase::OnEnable();
    Apply(colors.normalColor);
}

void MXColorButton::Start() {
    interactiveItem = GetComponent<ARInteractiveItem>();
    if (!interactiveItem) return;
    const engine::Ref<MXColorButton> self(this);
    m_HoverToken = interactiveItem->OnHover.Subscribe([self] {
        if (self) self->Apply(self->colors.highlightedColor);
    });
    m_OutToken = interactiveItem->OnOut.Subscribe([self] {
        if (self) self->Apply(self->colors.normalColor);
    });
}

void MXColorButton::OnDestroy() {
    if (!interactiveItem) return;
    interactiveItem->OnHover.Unsubscribe(m_HoverToken);
    interactiveItem->OnOut.Unsubscribe(m_OutToken);
}

void MXColorButton::UpdateUI() {
    // With no ColorsData entry the colours held so far stay.
    if (const ColorsData* data = GetFlexibleObject<ColorsData>()) colors = data->colors;
}

void MXColorButton::Apply(const engine::Color& color) {
    if (m_IconBg) m_IconBg->SetColor(color);
}

}  // namespace dirudu
