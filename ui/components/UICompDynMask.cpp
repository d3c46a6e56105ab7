/*
 * Turns a percentage into a mask offset or scale and gives the child the opposite values.
 * ChangeMaskValue measures the component's own rectangle first, because GetPercentageRect
 * multiplies by that size for the sliding types. A change of type runs the same path again with
 * the stored percentage.
 */
#include "ui/components/UICompDynMask.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

// Looked up on first use and kept.
engine::Ref<engine::RectTransform> UICompDynMask::OwnRect() {
    if (!m_RectTransform) m_RectTransform = sceneObject()->GetComponent<engine::RectTransform>();
    return m_RectTransform;
}

engine::Rect UICompDynMask::GetPercentageRect(float percentage) {
    const float c = std::clamp(percentage, -1.0f, 1.0f);
    // For the shrinking types 0 and negative values end at MIN_SCALE: -0.5 gives 0.000001, and the
    // child's scale is then 1 / 0.000001 = 1000000.
    const float shrink = std::clamp(c, MIN_SCALE, 1.0f);
    switch (m_MaskType) {
        case MASK_TYPE::VERTICAL: return engine::Rect(0, -c * m_InitSize.y, 1, 1);
        case MASK_TYPE::C_2_TB: return engine::Rect(0, 0, 1, shrink);
        case MASK_TYPE::HORIZON: return engine::Rect(c * m_InitSize.x, 0, 1, 1);
        case MASK_TYPE::C_2_LR: return engine::Rect(0, 0, shrink, 1);
    }
    return engine::Rect(0, 0, 1, 1);
}

void UICompDynMask::ChangeMaskValue(float percentage) {
    m_CurMaskPerc = percentage;
    if (engine::Ref<engine::RectTransform> own = OwnRect()) m_InitSize = own->rect().Size();
    const engine::Rect r = GetPercentageRect(percentage);
    if (m_Mask) {
        m_Mask->SetAnchoredPosition(engine::Vector2(r.x, r.y));
        m_Mask->SetLocalScale(engine::Vector3(r.width, r.height, 1));
    }
    if (m_Child) {
        m_Child->SetAnchoredPosition(engine::Vector2(-r.x, -r.y));
        m_Child->SetLocalScale(engine::Vector3(1 / r.width, 1 / r.height, 1));
    }
}

void UICompDynMask::ChangeMaskType(MASK_TYPE maskType) {
    if (maskType == m_MaskType) return;
    m_MaskType = maskType;
    ChangeMaskValue(m_CurMaskPerc);
}

}  // namespace dirudu
