#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Copies another transform's world position and rotation every frame. Main thread.
class AlwaysFollowTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    bool enableFollowPostion = true;
    bool enableFollowRotation = true;

    void Update() override;
};

}  // namespace dirudu
