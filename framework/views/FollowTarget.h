#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Keeps its object at the world pose of the head centre or of a given transform, with no
// smoothing and no offset. A head centre that appears later is picked up from that frame on.
class FollowTarget : public engine::Behaviour {
public:
    enum class TargetType : int { CAMERA = 0, TRANSFORM = 1 };

    TargetType targetType = TargetType::CAMERA;
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> target;

    // TRANSFORM: the given transform; CAMERA: the head centre when there is one, else unchanged.
    void FindTarget();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace dirudu
