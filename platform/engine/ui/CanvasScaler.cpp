/*
 * Works out a scale factor and a pixels-per-unit value from the chosen mode and pushes both into
 * the canvas on the same object. Handle does the work; it runs on enabling and again in each
 * Update, so changes to settings or screen size are picked up without notification.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(const Vector2& value)
{
    // A zero side would divide by zero; keep a minimal resolution instead.
    m_ReferenceResolution = Vector2(std::max(value.x, 0.00001f), std::max(value.y, 0.00001f));
}

void CanvasScaler::SetMatchWidthOrHeight(float value) { m_MatchWidthOrHeight = Mathf::Clamp01(value); }

void CanvasScaler::OnEnable()
{
    m_Canvas = GetComponent<Canvas>();
    Handle();
}

void CanvasScaler::OnDisable()
{
    if (m_Canvas) {
        // Puts back the values a Canvas starts with, so the last computed scale does not linger.
        m_Canvas->SetScaleFactor(1.0f);
        m_Canvas->SetReferencePixelsPerUnit(100.0f);
    }
}

void CanvasScaler::Update() { Handle(); }

void CanvasScaler::Handle()
{
    if (!m_Canvas)
        m_Canvas = GetComponent<Canvas>();
    // Nested canvases read their scale from the root, so writing to one would have no effect while
    // it is nested.
    if (!m_Canvas || !m_Canvas->isRootCanvas())
        return;
    if (m_Canvas->renderMode() == RenderMode::WorldSpace) {
        m_Canvas->SetScaleFactor(m_DynamicPixelsPerUnit);
        m_Canvas->SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
        return;
    }
    float scale = m_ScaleFactor;
    float referencePixelsPerUnit = m_ReferencePixelsPerUnit;
    // For screen-space modes this rectangle comes from the screen or camera and not from the scale
    // factor, so repeated runs do not feed back into themselves.
    const engine::Rect pixels = m_Canvas->pixelRect();
    const Vector2 screen(pixels.width, pixels.height);
    switch (m_UiScaleMode) {
    case ScaleMode::ConstantPixelSize: break;
    case ScaleMode::ScaleWithScreenSize: {
        // For a 1600x900 screen and an 800x600 reference, kx is 2 and ky is 1.5. Matching gives 2
        // at weight 0, 1.5 at 1 and about 1.73 at 0.5; Expand takes 1.5, Shrink takes 2.
        const float kx = screen.x / m_ReferenceResolution.x;
        const float ky = screen.y / m_ReferenceResolution.y;
        if (m_ScreenMatchMode == ScreenMatchMode::MatchWidthOrHeight) {
            // Blending in log space keeps a 2x and a 0.5x change symmetric.
            const float logWeighted = Mathf::Lerp(std::log2(kx), std::log2(ky), m_MatchWidthOrHeight);
            scale = std::pow(2.0f, logWeighted);
        } else if (m_ScreenMatchMode == ScreenMatchMode::Expand) {
            scale = std::min(kx, ky);
        } else {
            scale = std::max(kx, ky);
        }
        break;
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : m_FallbackScreenDPI;
        // The target is the number of chosen units in one inch, which makes dpi / target the
        // pixels per unit.
        float target = 72.0f;
        switch (m_PhysicalUnit) {
        case Unit::Centimeters: target = 2.54f; break;
        case Unit::Millimeters: target = 25.4f; break;
        case Unit::Inches: target = 1.0f; break;
        case Unit::Points: target = 72.0f; break;
        case Unit::Picas: target = 6.0f; break;
        }
        scale = dpi / target;
        // At 96 DPI with points the scale is 96 / 72, about 1.33, and a reference of 100 with a
        // sprite DPI of 96 becomes 75.
        referencePixelsPerUnit = m_ReferencePixelsPerUnit * target / m_DefaultSpriteDPI;
        break;
    }
    }
    // The canvas drops a scale of zero, such as Expand yields for a zero-width rectangle, and
    // keeps its last one.
    m_Canvas->SetScaleFactor(scale);
    m_Canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

} // namespace engine
