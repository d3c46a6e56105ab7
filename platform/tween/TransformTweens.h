#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace tween {

// Tweens of a transform's world and local position, rotation and scale. Each has the transform
// as its target (TweenManager::Kill(transform) finds it) and dies with it. Single-axis tweens
// change that axis only and leave the other two to whoever else moves them. Rotations given as
// Euler angles (degrees) turn the shortest way to that orientation.
Tween Move(const engine::Ref<engine::Transform>& transform, const engine::Vector3& to, float duration,
           bool snapping = false);
Tween MoveX(const engine::Ref<engine::Transform>& transform, float to, float duration, bool snapping = false);
Tween MoveY(const engine::Ref<engine::Transform>& transform, float to, float duration, bool snapping = false);
Tween MoveZ(const engine::Ref<engine::Transform>& transform, float to, float duration, bool snapping = false);
Tween LocalMove(const engine::Ref<engine::Transform>& transform, const engine::Vector3& to, float duration,
                bool snapping = false);
Tween LocalMoveX(const engine::Ref<engine::Transform>& transform, float to, float duration, bool snapping = false);
Tween LocalMoveY(const engine::Ref<engine::Transform>& transform, float to, float duration, bool snapping = false);
Tween LocalMoveZ(const engine::Ref<engine::Transform>& transform, float to, float duration, bool snapping = false);

Tween Rotate(const engine::Ref<engine::Transform>& transform, const engine::Vector3& eulerTo, float duration);
Tween RotateQuaternion(const engine::Ref<engine::Transform>& transform, const engine::Quaternion& to, float duration);
Tween LocalRotate(const engine::Ref<engine::Transform>& transform, const engine::Vector3& eulerTo, float duration);
Tween LocalRotateQuaternion(const engine::Ref<engine::Transform>& transform, const engine::Quaternion& to,
                            float duration);

// Local scale.
Tween Scale(const engine::Ref<engine::Transform>& transform, const engine::Vector3& to, float duration);
Tween Scale(const engine::Ref<engine::Transform>& transform, float uniformTo, float duration);
Tween ScaleX(const engine::Ref<engine::Transform>& transform, float to, float duration);
Tween ScaleY(const engine::Ref<engine::Transform>& transform, float to, float duration);
Tween ScaleZ(const engine::Ref<engine::Transform>& transform, float to, float duration);

}  // namespace tween
