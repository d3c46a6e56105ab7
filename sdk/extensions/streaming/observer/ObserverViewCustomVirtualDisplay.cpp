/*
 * Connects the two buttons to one method that activates or deactivates the panel; a button or
 * panel left unset is skipped.
 */
#include "sdk/extensions/streaming/observer/ObserverViewCustomVirtualDisplay.h"

namespace dirudu {

void ObserverViewCustomVirtualDisplay::Start() {
    // Each listener tests this reference first, so a click does nothing once it is empty.
    engine::Ref<ObserverViewCustomVirtualDisplay> self(this);
    if (showBtn)
        showBtn->onClick().AddListener([self] {
            if (self) self->SetBaseControllerEnabled(true);
        });
    if (hideBtn)
        hideBtn->onClick().AddListener([self] {
            if (self) self->SetBaseControllerEnabled(false);
        });
}

void ObserverViewCustomVirtualDisplay::SetBaseControllerEnabled(bool isEnabled) {
    if (baseControllerPanel) baseControllerPanel->SetActive(isEnabled);
}

}  // namespace dirudu
