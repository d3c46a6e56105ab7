/*
 * Shows a texture, or the part its uv rectangle selects, and marks the graphic dirty when either
 * changes.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/ChangeProperty.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(const Ref<Texture>& value)
{
    if (m_Texture.instanceID() == value.instanceID())
        return;
    m_Texture = value;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUVRect(const engine::Rect& value)
{
    if (ChangeProperty(m_UVRect, value))
        SetVerticesDirty();
}

void RawImage::SetNativeSize()
{
    Ref<RectTransform> rt = rectTransform();
    if (!m_Texture || !rt)
        return;
    // A 256 pixel wide texture with a uv width of 0.5 gives 128 units.
    const float w = std::round(static_cast<float>(m_Texture->width()) * m_UVRect.width);
    const float h = std::round(static_cast<float>(m_Texture->height()) * m_UVRect.height);
    // Joined anchors make the size delta the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(w, h));
}

} // namespace engine
