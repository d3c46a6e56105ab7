/*
 * Turns the panel toward the head's mirror image through itself in y and z, keeping its own x as
 * the target's.
 */
#include "ui/views/follow/LookAtCameraUpdate.h"

#include "engine/core/Transform.h"

namespace dirudu {

void LookAtCameraUpdate::Update() {
    if (!Head) return;
    const engine::Ref<engine::Transform> own = transform();
    const engine::Vector3 p = own->position();
    const engine::Vector3 h = Head->position();
    own->LookAt(engine::Vector3(p.x, 2.0f * p.y - h.y, 2.0f * p.z - h.z));
}

}  // namespace dirudu
