#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Hangs the object at the origin of the root view that follows the camera, so that it stays
// before the wearer's eyes; without that root view it stays where it is.
void HangUnderFollowCameraRoot(const engine::Ref<engine::Transform>& transform);

}  // namespace dirudu
