#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace dirudu {

// Settings of a camera that follows the mouse in the editor; the component has no behaviour
// of its own.
class FollowMouseMove : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cameraTran;
    float moveSpeed = 5.0f;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    bool needUpdateRotation = false;
    bool needUpdatePosition = false;
};

}  // namespace dirudu
