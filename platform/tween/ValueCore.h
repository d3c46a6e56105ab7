#pragma once

// Internal to the tween library: value tweens with a target, for the typed factories.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tween/Tween.h"

namespace tween::detail {

// target may be empty; a tween whose target is destroyed dies with it.
Tween MakeFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
                bool snapping, const engine::Ref<engine::Object>& target, const char* what);
Tween MakeVector2(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
                  const engine::Vector2& endValue, float duration, bool snapping,
                  const engine::Ref<engine::Object>& target, const char* what);
Tween MakeVector3(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                  const engine::Vector3& endValue, float duration, bool snapping,
                  const engine::Ref<engine::Object>& target, const char* what);
Tween MakeVector4(std::function<engine::Vector4()> getter, std::function<void(const engine::Vector4&)> setter,
                  const engine::Vector4& endValue, float duration, bool snapping,
                  const engine::Ref<engine::Object>& target, const char* what);
Tween MakeColor(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
                const engine::Color& endValue, float duration, const engine::Ref<engine::Object>& target,
                const char* what);
Tween MakeQuaternion(std::function<engine::Quaternion()> getter, std::function<void(const engine::Quaternion&)> setter,
                     const engine::Quaternion& endValue, float duration, const engine::Ref<engine::Object>& target,
                     const char* what);

// An empty handle after logging that a factory was given a missing target.
Tween MissingTarget(const char* what);

}  // namespace tween::detail
