#include "framework/views/FollowTarget.h"

#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

void FollowTarget::FindTarget() {
    if (targetType == TargetType::TRANSFORM) {
        target = targetTransform;
        return;
    }
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter()) target = head;
}

void FollowTarget::Start() { FindTarget(); }

void FollowTarget::LateUpdate() {
    if (!target) {
        FindTarget();
        return;
    }
    transform()->SetPositionAndRotation(target->position(), target->rotation());
}

}  // namespace dirudu
