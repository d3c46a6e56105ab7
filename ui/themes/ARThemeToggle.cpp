/*
 * Passes a button entry of the theme to ApplyTransition for the object's toggle.
 */
#include "ui/themes/ARThemeToggle.h"

#include "engine/ui/controls/Toggle.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/themes/ButtonData.h"
#include "ui/themes/SelectableTransition.h"

namespace dirudu {

void ARThemeToggle::UpdateUI() {
    const ButtonData* data = GetFlexibleObject<ButtonData>();
    // GetFlexibleObject has logged the reason already, so a missing entry gives two log lines and
    // leaves the toggle as it is.
    if (data == nullptr) {
        ZVLogger::Error("[ARThemeButton] UpdateUI: button data is null!");
        return;
    }
    if (!m_Toggle) m_Toggle = GetComponent<engine::Toggle>();
    if (m_Toggle) ApplyTransition(*m_Toggle, *data);
}

}  // namespace dirudu
