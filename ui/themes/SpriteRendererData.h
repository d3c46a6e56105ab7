/*
 * Holds the values that ARThemeSpriteRenderer copies to a sprite renderer.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/themes/ThemeEntry.h"

namespace dirudu {

// A sprite renderer's image.
class SpriteRendererData : public ThemeEntry {
public:
    engine::Ref<engine::Sprite> sprite;
    // May stay empty: the renderer then keeps its own material, whereas an empty sprite is still
    // passed on.
    engine::Ref<engine::Material> material;
    engine::Color color = engine::Color::white;
    engine::SpriteDrawMode drawMode = engine::SpriteDrawMode::Simple;
};

}  // namespace dirudu
