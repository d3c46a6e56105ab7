#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws a sprite as a quad in the object's xy plane around the sprite's pivot, tinted by its
// colour, with the shared "Sprites/Default" material unless another is set. Sliced (and tiled)
// sprites stretch to size keeping their borders.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    Ref<Sprite> sprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { m_Sprite = sprite; }
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool flipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }
    SpriteDrawMode drawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    // Size in local units of a sliced or tiled sprite.
    const Vector2& size() const { return m_Size; }
    void SetSize(const Vector2& size) { m_Size = size; }

    Bounds bounds() const override;
    void CollectDraws(RenderContext& context) override;

private:
    Ref<Sprite> m_Sprite;
    Color m_Color{1, 1, 1, 1};
    bool m_FlipX = false;
    bool m_FlipY = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vector2 m_Size{1, 1};
    ShaderProperties m_Properties;
};

} // namespace engine
