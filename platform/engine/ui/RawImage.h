#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

// A texture on a canvas, showing the part given by uvRect (normalised texture coordinates).
class RawImage : public MaskableGraphic {
public:
    const Ref<Texture>& texture() const { return m_Texture; }
    void SetTexture(const Ref<Texture>& value);
    const engine::Rect& uvRect() const { return m_UVRect; }
    void SetUVRect(const engine::Rect& value);

    Ref<Texture> mainTexture() const override { return m_Texture; }
    // Sizes the rectangle to the texture pixels the uv rectangle covers.
    void SetNativeSize() override;

private:
    Ref<Texture> m_Texture;
    engine::Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
