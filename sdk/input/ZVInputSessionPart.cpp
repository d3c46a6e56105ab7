/*
 * Forwards the session's two requests to the controller input component; without a registered
 * component, the object asked for is an empty reference.
 */
#include "sdk/input/ZVInputSessionPart.h"

#include "engine/core/SceneObject.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void ZVInputSessionPart::Destroy() { ZVInput::Destroy(); }

engine::Ref<engine::SceneObject> ZVInputSessionPart::SceneObject() const {
    engine::Ref<ZVInput> input = ZVInput::Instance();
    return input ? input->sceneObject() : engine::Ref<engine::SceneObject>();
}

}  // namespace dirudu
