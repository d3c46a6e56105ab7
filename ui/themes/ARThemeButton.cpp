/*
 * Applies the theme's ButtonData as an image first, then as a transition on the button; without
 * data it logs an error and leaves both as they are.
 */
#include "ui/themes/ARThemeButton.h"

#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/themes/ButtonData.h"
#include "ui/themes/SelectableTransition.h"

namespace dirudu {

void ARThemeButton::UpdateUI() {
    const ButtonData* data = GetFlexibleObject<ButtonData>();
    if (data == nullptr) {
        ZVLogger::Error("[ARThemeButton] UpdateUI: button data is null!");
        return;
    }
    ApplyImage(data);
    if (!m_Button) m_Button = GetComponent<engine::Button>();
    if (m_Button) ApplyTransition(*m_Button, *data);
}

}  // namespace dirudu
