/*
 * Moves and turns its object to the target's pose, each half behind its own flag; no target leaves
 * it as it is.
 */
#include "sdk/input/interaction/AlwaysFollowTarget.h"

#include "engine/core/Transform.h"

namespace dirudu {

void AlwaysFollowTarget::Update() {
    if (!target) return;
    if (enableFollowPostion) transform()->SetPosition(target->position());
    if (enableFollowRotation) transform()->SetRotation(target->rotation());
}

}  // namespace dirudu
