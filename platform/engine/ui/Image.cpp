/*
 * Keeps the settings of a sprite image, marks the graphic dirty when they change, and derives from
 * them its texture, its preferred size and an alpha hit test. These all read the sprite through
 * activeSprite, so an override changes them together. pixelsPerUnit converts between sprite pixels
 * and canvas units for the sizes and the borders alike. A hit test goes from screen point to local
 * point, to the rectangle actually drawn, through MapToSprite to a sprite pixel and last to the
 * texture's alpha.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChangeProperty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Ref<Sprite> Image::activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

void Image::SetSprite(const Ref<Sprite>& value)
{
    if (m_Sprite.instanceID() == value.instanceID())
        return;
    m_Sprite = value;
    SetAllDirty();
}

void Image::SetOverrideSprite(const Ref<Sprite>& value)
{
    if (m_OverrideSprite.instanceID() == value.instanceID())
        return;
    m_OverrideSprite = value;
    SetAllDirty();
}

void Image::SetType(Type value)
{
    if (m_Type == value)
        return;
    m_Type = value;
    SetVerticesDirty();
    // The preferred size switches between the border's and the whole sprite's with the type.
    SetLayoutDirty();
}

void Image::SetPreserveAspect(bool value)
{
    if (ChangeProperty(m_PreserveAspect, value))
        SetVerticesDirty();
}

void Image::SetFillCenter(bool value)
{
    if (ChangeProperty(m_FillCenter, value))
        SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value)
{
    if (m_FillMethod == value)
        return;
    m_FillMethod = value;
    // An origin number can mean something else under another method (1 is Right, Top or TopLeft),
    // so the old one is dropped; set the origin after the method.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value)
{
    // Clamping comes before the comparison, so 1.5 on a full image changes nothing.
    value = Mathf::Clamp01(value);
    if (m_FillAmount == value)
        return;
    m_FillAmount = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value)
{
    if (ChangeProperty(m_FillClockwise, value))
        SetVerticesDirty();
}

void Image::SetFillOrigin(int value)
{
    if (ChangeProperty(m_FillOrigin, value))
        SetVerticesDirty();
}

void Image::SetUseSpriteMesh(bool value)
{
    if (ChangeProperty(m_UseSpriteMesh, value))
        SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value)
{
    // The floor keeps the multiplier from bringing pixelsPerUnit to zero; sizes and borders are
    // divided by it.
    m_PixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
    SetLayoutDirty();
}

float Image::pixelsPerUnit() const
{
    Ref<Sprite> s = activeSprite();
    const float spritePixelsPerUnit = s ? s->pixelsPerUnit() : 100.0f;
    Ref<Canvas> c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A sprite with 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite
    // pixels take 32 units at multiplier 1.
    return spritePixelsPerUnit / reference * m_PixelsPerUnitMultiplier;
}

bool Image::hasBorder() const
{
    Ref<Sprite> s = activeSprite();
    if (!s)
        return false;
    // x and z are left and right, y and w bottom and top; one nonzero side is enough.
    const Vector4& b = s->border();
    return b.x != 0.0f || b.y != 0.0f || b.z != 0.0f || b.w != 0.0f;
}

Ref<Texture> Image::mainTexture() const
{
    Ref<Sprite> s = activeSprite();
    return s ? Ref<Texture>(s->texture()) : Ref<Texture>();
}

void Image::SetNativeSize()
{
    Ref<Sprite> s = activeSprite();
    Ref<RectTransform> rt = rectTransform();
    if (!s || !rt)
        return;
    const float ppu = pixelsPerUnit();
    // With the anchors together the parent's size no longer counts, and the size delta is the size
    // itself.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
    SetAllDirty();
}

float Image::preferredWidth() const
{
    Ref<Sprite> s = activeSprite();
    if (!s)
        return 0.0f;
    // Only the borders ask for room here: 10 and 10 at 2 pixels per unit give 10 units, and a
    // sprite without borders gives 0.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const
{
    Ref<Sprite> s = activeSprite();
    if (!s)
        return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// Needs an active sprite, which it uses without a check; IsRaycastLocationValid returns earlier
// when there is none. The axes are mapped independently.
Vector2 Image::MapToSprite(Vector2 local, const engine::Rect& drawn) const
{
    Ref<Sprite> s = activeSprite();
    const engine::Rect& spriteRect = s->rect();
    const Vector2 drawnSize(drawn.width, drawn.height);
    const Vector2 spriteSize(spriteRect.width, spriteRect.height);
    if (m_Type == Type::Simple || m_Type == Type::Filled || !hasBorder()) {
        return Vector2(drawnSize.x != 0.0f ? local.x * spriteSize.x / drawnSize.x : 0.0f,
                       drawnSize.y != 0.0f ? local.y * spriteSize.y / drawnSize.y : 0.0f);
    }
    const Vector4& b = s->border();
    const float ppu = pixelsPerUnit();
    // Borders in rectangle units, shrunk together when the rectangle is too small for both.
    float low[2] = {b.x / ppu, b.y / ppu};
    float high[2] = {b.z / ppu, b.w / ppu};
    const float lowPx[2] = {b.x, b.y};
    const float highPx[2] = {b.z, b.w};
    Vector2 out;
    for (int i = 0; i < 2; ++i) {
        const float size = drawnSize[i];
        const float sum = low[i] + high[i];
        // Borders of 30 and 30 on a size of 40 are both scaled by 40/60 to 20, leaving no centre.
        // The sum is taken before either changes.
        if (sum > size && sum > 0.0f) {
            low[i] *= size / sum;
            high[i] *= size / sum;
        }
        const float v = local[i];
        if (v <= low[i]) {
            out[i] = low[i] > 0.0f ? v / low[i] * lowPx[i] : 0.0f;
        } else if (v >= size - high[i]) {
            // Counting back from the far edge maps that edge to the full sprite size.
            const float fromEnd = size - v;
            out[i] = spriteSize[i] - (high[i] > 0.0f ? fromEnd / high[i] * highPx[i] : 0.0f);
        } else if (m_Type == Type::Sliced) {
            // For size 100, borders of 10 at scale 1 and a 40 pixel sprite, 50 gives t = 0.5 and
            // pixel 20.
            const float t = Mathf::InverseLerp(low[i], size - high[i], v);
            out[i] = Mathf::Lerp(lowPx[i], spriteSize[i] - highPx[i], t);
        } else {
            // Tiled: the centre repeats at the sprite's own scale.
            const float centre = spriteSize[i] - lowPx[i] - highPx[i];
            // With the same numbers, 55 lies 45 pixels into a centre of 20, which wraps to 5 and
            // gives pixel 15.
            const float along = (v - low[i]) * ppu;
            out[i] = lowPx[i] + (centre > 0.0f ? Mathf::Repeat(along, centre) : 0.0f);
        }
    }
    return out;
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera)
{
    if (m_AlphaHitTestMinimumThreshold <= 0.0f)
        return true;
    if (m_AlphaHitTestMinimumThreshold > 1.0f)
        return false;
    Ref<Sprite> s = activeSprite();
    if (!s)
        return true;
    Ref<RectTransform> rt = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
        return false;
    engine::Rect drawn = rt->rect();
    if (m_PreserveAspect && s->rect().height > 0.0f && drawn.height > 0.0f) {
        const float spriteRatio = s->rect().width / s->rect().height;
        const float rectRatio = drawn.width / drawn.height;
        const Vector2 pivot = rt->pivot();
        // One side shrinks about the pivot: a square sprite in a 200 by 100 rectangle with pivot x
        // 0.5 is 100 wide and starts 50 further right.
        if (spriteRatio > rectRatio) {
            const float h = drawn.width / spriteRatio;
            drawn.y += (drawn.height - h) * pivot.y;
            drawn.height = h;
        } else {
            const float w = drawn.height * spriteRatio;
            drawn.x += (drawn.width - w) * pivot.x;
            drawn.width = w;
        }
    }
    // The local point is measured from the pivot, the mapping from the lower-left corner. Points
    // in the margins left by the kept aspect are refused.
    const Vector2 fromCorner(local.x - drawn.x, local.y - drawn.y);
    if (fromCorner.x < 0.0f || fromCorner.y < 0.0f || fromCorner.x > drawn.width || fromCorner.y > drawn.height)
        return false;
    const Vector2 spritePixel = MapToSprite(fromCorner, drawn);
    Ref<Texture2D> texture = s->texture();
    // The image still takes the hit when its pixels cannot be read.
    if (!texture || !texture->isReadable()) {
        Debug::LogError("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read: " +
                        name());
        return true;
    }
    // The sprite's rect offset leads from sprite to texture pixels. Clamping matters at the far
    // edge: position 64 on a 64 pixel texture becomes 63.
    const int x = std::clamp(static_cast<int>(std::floor(s->rect().x + spritePixel.x)), 0, texture->width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(s->rect().y + spritePixel.y)), 0, texture->height() - 1);
    return texture->GetPixel(x, y).a >= m_AlphaHitTestMinimumThreshold;
}

} // namespace engine
