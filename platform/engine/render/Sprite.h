#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

// A rectangle of a texture drawn as an image: its pivot, its nine-slice border and how many
// texture pixels make one world unit.
class Sprite : public Object {
public:
    // pivot is normalised in the rectangle; border is left, bottom, right, top in pixels.
    // A rectangle outside the texture or a non-positive pixelsPerUnit is logged and refused
    // (empty Ref).
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, const engine::Rect& rect,
                              const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                              const Vector4& border = Vector4());

    Sprite(const Ref<Texture2D>& texture, const engine::Rect& rect, const Vector2& pivotPixels, float pixelsPerUnit,
           const Vector4& border);

    const Ref<Texture2D>& texture() const { return m_Texture; }
    const engine::Rect& rect() const { return m_Rect; }
    const engine::Rect& textureRect() const { return m_Rect; }
    // Pivot in pixels from the rectangle's lower-left corner.
    const Vector2& pivot() const { return m_Pivot; }
    const Vector4& border() const { return m_Border; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    // Extent in world units around the pivot.
    Bounds bounds() const;

    // Resources::Load<Sprite>(path) and bundles read a PNG or JPEG as a sprite over the whole
    // picture, pivot at its centre. That sprite owns its texture: destroying it destroys both.
    static std::vector<std::string> ResourceExtensions();
    static Ref<Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);

protected:
    void OnObjectDestroyed() override;

private:
    Ref<Texture2D> m_Texture;
    engine::Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit = 100.0f;
    Vector4 m_Border;
    bool m_OwnsTexture = false;
};

} // namespace engine
