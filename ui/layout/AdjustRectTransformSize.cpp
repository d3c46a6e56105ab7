/*
 * Awake finds the behaviour's own rectangle, and derived classes then pass their measured size to
 * FitTo, which resizes the chosen sides.
 */
#include "ui/layout/AdjustRectTransformSize.h"

#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void AdjustRectTransformSize::Awake() {
    m_SelfTF = GetComponent<engine::RectTransform>();
    if (m_SelfTF) return;
    ZVLogger::Error("Find No RectTransform !");
    SetEnabled(false);
}

// Uses m_SelfTF unchecked, so callers must test it first.
void AdjustRectTransformSize::FitTo(float width, float height) {
    const engine::Vector3 scale = m_SelfTF->localScale();
    if (adjustWidth) {
        // Dividing by the scale makes the size hold as displayed: 100 plus an offset of 20 at
        // scale 0.5 sets 240, which shows as 120.
        m_ScaleFactorHorizontal = caculateSelfScale ? scale.x : 1.0f;
        m_SelfTF->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                            (widthOffset + width) / m_ScaleFactorHorizontal);
    }
    if (adjustHeight) {
        m_ScaleFactorVertical = caculateSelfScale ? scale.y : 1.0f;
        m_SelfTF->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                            (heightOffset + height) / m_ScaleFactorVertical);
    }
}

}  // namespace dirudu
