#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// The drawing state of one graphic: its tint (set by transitions and fades), culling,
// clipping and its place in the canvas's draw order.
class CanvasRenderer : public Component {
public:
    bool cull() const { return m_Cull; }
    void SetCull(bool value) { m_Cull = value; }
    // Position in the canvas's draw order; -1 until the canvas has drawn it.
    int absoluteDepth() const { return m_AbsoluteDepth; }

    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float GetAlpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    // Product of the alphas of the canvas groups above (down to one that ignores its parents).
    float GetInheritedAlpha() const;

    void EnableRectClipping(const engine::Rect& rect);
    void DisableRectClipping();
    bool hasRectClipping() const { return m_HasClipping; }
    const engine::Rect& clipRect() const { return m_ClipRect; }

private:
    friend class CanvasSystem;
    friend class Graphic;

    bool m_Cull = false;
    int m_AbsoluteDepth = -1;
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_HasClipping = false;
    engine::Rect m_ClipRect;
};

} // namespace engine
