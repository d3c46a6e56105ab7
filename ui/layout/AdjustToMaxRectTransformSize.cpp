#include "ui/layout/AdjustToMaxRectTransformSize.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void AdjustToMaxRectTransformSize::Awake() {
    m_SelfTF = GetComponent<engine::RectTransform>();
    if (m_SelfTF) return;
    ZVLogger::Error("Find No RectTransform !");
    SetEnabled(false);
}

void AdjustToMaxRectTransformSize::Update() {
    if (!m_SelfTF) return;
    m_MaxWidth = 0.0f;
    m_MaxHeight = 0.0f;
    for (const engine::Ref<engine::RectTransform>& rect : rectTransformArr) {
        if (!rect) continue;
        if (adjustWidth) m_MaxWidth = std::max(m_MaxWidth, rect->sizeDelta().x);
        if (adjustHeight) m_MaxHeight = std::max(m_MaxHeight, rect->sizeDelta().y);
    }
    const engine::Vector3 scale = m_SelfTF->localScale();
    if (adjustWidth) {
        m_ScaleFactorHorizontal = caculateSelfScale ? scale.x : 1.0f;
        m_SelfTF->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                            (widthOffset + m_MaxWidth) / m_ScaleFactorHorizontal);
    }
    if (adjustHeight) {
        m_ScaleFactorVertical = caculateSelfScale ? scale.y : 1.0f;
        m_SelfTF->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                            (heightOffset + m_MaxHeight) / m_ScaleFactorVertical);
    }
}

}  // namespace dirudu
