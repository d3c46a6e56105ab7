/*
 * Toggles the entry's whole scene object and leaves its read flag alone.
 */
#include "home/dialogs/messages/BaseMessageBox.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void BaseMessageBox::SetObjState(bool isShow) { sceneObject()->SetActive(isShow); }

}  // namespace dirudu
