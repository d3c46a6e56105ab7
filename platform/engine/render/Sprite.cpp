/*
 * Builds sprites over a rectangle of a texture, either from an existing texture or from the bytes
 * of a picture. Create does all the checking and turns the normalised pivot into pixels; the
 * constructor stores what it is given, and bounds later divides by pixelsPerUnit relying on those
 * checks. LoadResource goes through Create too, then marks the sprite as owner of its texture.
 */
#include "engine/render/Sprite.h"

#include "engine/app/Debug.h"
#include "engine/render/Texture2D.h"

namespace engine {

Sprite::Sprite(const Ref<Texture2D>& texture, const engine::Rect& rect, const Vector2& pivotPixels,
               float pixelsPerUnit, const Vector4& border)
    : m_Texture(texture), m_Rect(rect), m_Pivot(pivotPixels), m_PixelsPerUnit(pixelsPerUnit), m_Border(border)
{
}

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const engine::Rect& rect, const Vector2& pivot,
                           float pixelsPerUnit, const Vector4& border)
{
    if (!texture) {
        Debug::LogError("Sprite.Create: texture is null");
        return Ref<Sprite>();
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // Touching the texture's edge is allowed: in a texture 64 wide, x 32 with width 32 passes and
    // x 33 does not.
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f || rect.XMax() > w ||
        rect.YMax() > h) {
        Debug::LogError("Sprite.Create: the rectangle lies outside the texture");
        return Ref<Sprite>();
    }
    if (pixelsPerUnit <= 0.0f) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be positive");
        return Ref<Sprite>();
    }
    // Opposite borders may meet but not overlap, so 10 and 22 fit a rectangle 32 wide.
    if (border.x < 0.0f || border.y < 0.0f || border.z < 0.0f || border.w < 0.0f || border.x + border.z > rect.width ||
        border.y + border.w > rect.height) {
        Debug::LogError("Sprite.Create: the border does not fit the rectangle");
        return Ref<Sprite>();
    }
    // A pivot of (0.5, 0.5) in a 64 by 32 rectangle is stored as (32, 16). Its range is not
    // checked, so it may lie outside the rectangle.
    Ref<Sprite> sprite = Object::New<Sprite>(texture, rect, Vector2(pivot.x * rect.width, pivot.y * rect.height),
                                             pixelsPerUnit, border);
    if (sprite)
        sprite->SetName(texture->name());
    return sprite;
}

std::vector<std::string> Sprite::ResourceExtensions() { return Texture2D::ResourceExtensions(); }

Ref<Object> Sprite::LoadResource(const std::string& path, std::vector<std::uint8_t> bytes)
{
    Ref<Texture2D> texture = Texture2D::LoadResource(path, std::move(bytes)).As<Texture2D>();
    if (!texture)
        return nullptr;
    Ref<Sprite> sprite = Create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                      static_cast<float>(texture->height())));
    if (!sprite) {
        // No sprite has taken over the new texture at this point, so it has to be destroyed here.
        Object::DestroyImmediate(texture);
        return nullptr;
    }
    // Sprites made by Create alone leave this false, which lets several of them share one texture.
    sprite->m_OwnsTexture = true;
    return sprite;
}

void Sprite::OnObjectDestroyed()
{
    if (m_OwnsTexture && m_Texture)
        Object::DestroyImmediate(m_Texture);
}

Bounds Sprite::bounds() const
{
    const Vector3 size(m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit, 0.0f);
    // The centre is measured from the pivot: 200 by 100 pixels at 100 per unit with pivot (0, 0)
    // gives centre (1, 0.5) and size (2, 1).
    const Vector3 center((m_Rect.width * 0.5f - m_Pivot.x) / m_PixelsPerUnit,
                         (m_Rect.height * 0.5f - m_Pivot.y) / m_PixelsPerUnit, 0.0f);
    return Bounds(center, size);
}

} // namespace engine
