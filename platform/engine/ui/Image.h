#pragma once

#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class Sprite;

// A sprite on a canvas: stretched (Simple), nine-sliced by the sprite's border (Sliced), with
// a repeated centre (Tiled) or partly drawn by fillAmount (Filled). Its preferred size is the
// sprite's size (the border's for sliced and tiled); the alpha hit test refuses raycasts on
// pixels more transparent than the threshold.
class Image : public MaskableGraphic, public PreferredSizeLayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const Ref<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& value);
    const Ref<Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(const Ref<Sprite>& value);
    // The override when set, else the sprite.
    Ref<Sprite> activeSprite() const;

    Type type() const { return m_Type; }
    void SetType(Type value);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod value);
    float fillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value);
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int value);
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { m_AlphaHitTestMinimumThreshold = value; }
    bool useSpriteMesh() const { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool value);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    Ref<Texture> mainTexture() const override;
    // Sizes the rectangle to the sprite's pixels (anchors brought together).
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;

private:
    // A point of the drawn rectangle (from its lower-left corner) to pixels of the sprite rect.
    Vector2 MapToSprite(Vector2 local, const engine::Rect& drawn) const;

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
    bool m_UseSpriteMesh = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
};

} // namespace engine
