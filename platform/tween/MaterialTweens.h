#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace engine {
class Material;
struct Color;
}  // namespace engine

namespace tween {

// Tweens of material properties; each has the material as target and dies with it.
// A material's main colour ("_Color") or a named colour, its alpha, or a float property.
Tween ColorTo(const engine::Ref<engine::Material>& material, const engine::Color& to, float duration);
Tween ColorTo(const engine::Ref<engine::Material>& material, std::string_view property, const engine::Color& to,
              float duration);
Tween Fade(const engine::Ref<engine::Material>& material, float alphaTo, float duration);
Tween FloatTo(const engine::Ref<engine::Material>& material, std::string_view property, float to, float duration);

}  // namespace tween
