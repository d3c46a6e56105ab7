#pragma once

#include <functional>

#include "engine/Forward.h"
#include "tween/Tween.h"

namespace tween {

// Tweens of any value reached through a getter and a setter. The start value is read when the
// tween first moves (after its delay), so a tween made early starts from wherever the value is
// by then. With snapping, values are rounded to whole numbers. A negative duration counts as 0.
Tween ToFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
              bool snapping = false);
Tween ToVector2(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
                const engine::Vector2& endValue, float duration, bool snapping = false);
Tween ToVector3(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                const engine::Vector3& endValue, float duration, bool snapping = false);
Tween ToVector4(std::function<engine::Vector4()> getter, std::function<void(const engine::Vector4&)> setter,
                const engine::Vector4& endValue, float duration, bool snapping = false);
Tween ToColor(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
              const engine::Color& endValue, float duration);
// Turns the shortest way (spherical interpolation).
Tween ToQuaternion(std::function<engine::Quaternion()> getter, std::function<void(const engine::Quaternion&)> setter,
                   const engine::Quaternion& endValue, float duration);

// A new end for a value tween of that kind (and a new length when newDuration is positive); with
// snapStartValue a started tween goes on from where the value stands. The tween goes back to its
// start, playing or paused as it was, so a kept tween (SetAutoKill(false)) can be aimed anew every
// frame without making another. Refused with a warning for a tween of another kind of value or one
// inside a sequence; nothing for a killed one.
Tween& ChangeEndValue(Tween& tween, const engine::Vector3& newEndValue, float newDuration = -1.0f,
                      bool snapStartValue = false);
Tween& ChangeEndValue(Tween& tween, const engine::Quaternion& newEndValue, float newDuration = -1.0f,
                      bool snapStartValue = false);

}  // namespace tween
