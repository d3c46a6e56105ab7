/*
 * Passes a click on as an event carrying the object's current name.
 */
#include "devtools/sdk_samples/hub/UserDefineButton.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void UserDefineButton::OnPointerClick(engine::PointerEventData&) { OnClick.Invoke(sceneObject()->name()); }

}  // namespace dirudu
