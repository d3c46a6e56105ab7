#include "ui/layout/AdjustToTargetRectTransform.h"

#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void AdjustToTargetRectTransform::Awake() {
    m_SelfTF = GetComponent<engine::RectTransform>();
    if (m_SelfTF) return;
    ZVLogger::Error("Find No RectTransform !");
    SetEnabled(false);
}

void AdjustToTargetRectTransform::Update() {
    if (!m_SelfTF || !targetTF) return;
    const engine::Vector3 scale = m_SelfTF->localScale();
    const engine::Vector2 size = targetTF->sizeDelta();
    if (adjustWidth) {
        m_ScaleFactorHorizontal = caculateSelfScale ? scale.x : 1.0f;
        m_SelfTF->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                            (size.x + widthOffset) / m_ScaleFactorHorizontal);
    }
    if (adjustHeight) {
        m_ScaleFactorVertical = caculateSelfScale ? scale.y : 1.0f;
        m_SelfTF->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                            (size.y + heightOffset) / m_ScaleFactorVertical);
    }
}

}  // namespace dirudu
