/*
 * Registers the menu as the singleton in Awake and collects its buttons in Start unless isDirty is
 * set.
 */
#include "devtools/sdk_samples/hub/DemoScenesMenu.h"

namespace dirudu {

void DemoScenesMenu::Awake() {
    if (!AwakeSingleton()) return;
}

void DemoScenesMenu::Start() {
    if (isDirty) return;
    CollectButtons(*this);
}

void DemoScenesMenu::OnDestroy() { DestroySingleton(); }

}  // namespace dirudu
