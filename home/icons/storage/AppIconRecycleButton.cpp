/*
 * Shows the text from Hover until Out if activeTextOnHover is set, and resets both text and
 * carried-icon flag on disable.
 */
#include "home/icons/storage/AppIconRecycleButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace dirudu {

void AppIconRecycleButton::ShowText(bool show) {
    if (activeTextOnHover && buttonTxt) buttonTxt->sceneObject()->SetActive(show);
}

void AppIconRecycleButton::OnEnable() {
    // Later enables need no reset, because OnDisable has already hidden the text.
    if (!m_FirstEnabled) return;
    m_FirstEnabled = false;
    ShowText(false);
}

void AppIconRecycleButton::OnDisable() {
    ARInteractiveItem::OnDisable();
    ShowText(false);
    m_IsHoveringByAppIcon = false;
}

bool AppIconRecycleButton::Hover() {
    ARInteractiveItem::Hover();
    ShowText(true);
    return true;
}

bool AppIconRecycleButton::Out() {
    ARInteractiveItem::Out();
    ShowText(false);
    return true;
}

}  // namespace dirudu
