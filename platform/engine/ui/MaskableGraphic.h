#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IClipper.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectMask2D;

// A graphic that the nearest RectMask2D above it clips, and culls when it lies outside.
class MaskableGraphic : public Graphic, public IClippable {
public:
    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool value);
    // Raised with the new state when the graphic is culled or shown again.
    UIEvent<bool>& onCullStateChanged() { return m_OnCullStateChanged; }

    void RecalculateClipping() override;
    void Cull(const engine::Rect& clipRect, bool validRect) override;
    void SetClipRect(const engine::Rect& clipRect, bool validRect) override;

    // The graphic's rectangle in the space of its root canvas.
    engine::Rect rootCanvasRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    void UpdateClipParent();
    void UpdateCull(bool cull);

    bool m_Maskable = true;
    bool m_CullCached = false;
    bool m_CullValid = false;
    engine::Rect m_CullClip;
    engine::Rect m_CullRect;
    Matrix4x4 m_CullWorld;
    Ref<RectMask2D> m_ParentMask;
    UIEvent<bool> m_OnCullStateChanged;
};

} // namespace engine
