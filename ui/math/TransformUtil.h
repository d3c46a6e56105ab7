#pragma once

#include "engine/math/Pose.h"

namespace dirudu {

// Places panels in front of the user, level with the horizon whatever the head's pitch or roll.
namespace TransformUtil {

// The unit direction of `forward` projected onto the horizontal plane through `position`.
engine::Vector3 GetForwardUsingGravity(const engine::Vector3& position, const engine::Vector3& forward);

// `distance` along the level forward, looking along it with world up.
engine::Pose GetPoseUsingGravity(const engine::Vector3& position, const engine::Vector3& forward, float distance);

// `distance` along `forward` itself, looking along it with the roll removed.
engine::Pose GetPoseAlignWithHorizon(const engine::Vector3& position, const engine::Vector3& forward,
                                     float distance);

}  // namespace TransformUtil

}  // namespace dirudu
