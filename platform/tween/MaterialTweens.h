#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace tween {

// Tweens of render state: material properties and sprite colours. Each has its material or
// renderer as target and dies with it.

// A material's main colour ("_Color") or a named colour, its alpha, or a float property.
Tween ColorTo(const engine::Ref<engine::Material>& material, const engine::Color& to, float duration);
Tween ColorTo(const engine::Ref<engine::Material>& material, std::string_view property, const engine::Color& to,
              float duration);
Tween Fade(const engine::Ref<engine::Material>& material, float alphaTo, float duration);
Tween FloatTo(const engine::Ref<engine::Material>& material, std::string_view property, float to, float duration);

// A sprite renderer's colour, or only its alpha.
Tween ColorTo(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& to, float duration);
Tween Fade(const engine::Ref<engine::SpriteRenderer>& sprite, float alphaTo, float duration);

}  // namespace tween
