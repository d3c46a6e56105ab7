#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Moves a camera rig so that a pose becomes the world origin of what the rig sees.
class UpdateWorldOrigin {
public:
    // The rig takes the inverse of the pose (position, rotation): content placed at that pose is
    // then seen at the rig's origin. Nothing for a missing rig.
    static void AlignWorldCoordinate(const engine::Ref<engine::Transform>& cameraRoot, const engine::Vector3& position,
                                     const engine::Quaternion& rotation);
};

}  // namespace dirudu
