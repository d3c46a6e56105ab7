#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Sequence.h"

namespace dirudu {

// The edit mode's shake of an icon, paused: the target turns by the swing, back, by the opposite
// swing and back, a step each, in a loop kept once done and bound to the link. It starts at a
// random point within a step so that a page of icons does not shake in step.
tween::Sequence MakeIconShake(const engine::Ref<engine::Transform>& target, const engine::Vector3& swing,
                              float stepSeconds, const engine::Ref<engine::SceneObject>& link);

}  // namespace dirudu
