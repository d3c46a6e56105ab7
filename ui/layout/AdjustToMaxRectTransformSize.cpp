/*
 * Measures the listed rectangles anew on each Update and passes the largest width and height to
 * FitTo.
 */
#include "ui/layout/AdjustToMaxRectTransformSize.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace dirudu {

void AdjustToMaxRectTransformSize::Update() {
    if (!m_SelfTF) return;
    // Starting from 0 each time lets the rectangle shrink again; an empty list leaves just the
    // offsets.
    m_MaxWidth = 0.0f;
    m_MaxHeight = 0.0f;
    for (const engine::Ref<engine::RectTransform>& rect : rectTransformArr) {
        if (!rect) continue;
        if (adjustWidth) m_MaxWidth = std::max(m_MaxWidth, rect->sizeDelta().x);
        if (adjustHeight) m_MaxHeight = std::max(m_MaxHeight, rect->sizeDelta().y);
    }
    FitTo(m_MaxWidth, m_MaxHeight);
}

}  // namespace dirudu
