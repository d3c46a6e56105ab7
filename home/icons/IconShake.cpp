/*
 * Builds an icon's looping tilt as one tween sequence of four equal steps and hands it back
 * paused, so the caller decides when it plays.
 */
#include "home/icons/IconShake.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"

namespace dirudu {

tween::Sequence MakeIconShake(const engine::Ref<engine::Transform>& target, const engine::Vector3& swing,
                              float stepSeconds, const engine::Ref<engine::SceneObject>& link) {
    tween::Sequence shake = tween::Sequence::Create();
    // Out-sine slows into each extreme and in-sine gathers speed away from it, so the turn is
    // fastest through zero: a z swing of 2 runs 0, 2, 0, -2, 0.
    shake.Append(tween::LocalRotate(target, swing, stepSeconds).SetEase(tween::Ease::OutSine))
        .Append(tween::LocalRotate(target, engine::Vector3::zero, stepSeconds).SetEase(tween::Ease::InSine))
        .Append(tween::LocalRotate(target, -swing, stepSeconds).SetEase(tween::Ease::OutSine))
        .Append(tween::LocalRotate(target, engine::Vector3::zero, stepSeconds).SetEase(tween::Ease::InSine));
    shake.SetLoops(-1, tween::LoopType::Restart)
        .SetEase(tween::Ease::Linear)
        .SetAutoKill(false)
        .SetDelay(engine::Random::Range(0.0f, stepSeconds))
        .SetLink(link)
        .Pause();
    return shake;
}

}  // namespace dirudu
