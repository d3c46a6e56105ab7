/*
 * Keeps one element of the row as wide as the space the others leave in the cell. The fit runs
 * after each base layout step overridden here and again on every second frame, which also picks up
 * width changes made between those steps.
 */
#include "ui/tips/DynamicImageWithLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void DynamicImageWithLayout::OnEnable() {
    engine::HorizontalLayoutGroup::OnEnable();
    FitDynamicElement();
}

void DynamicImageWithLayout::Update() {
    if (engine::Time::frameCount() % 2 == 0) FitDynamicElement();
}

void DynamicImageWithLayout::CalculateLayoutInputVertical() {
    engine::HorizontalLayoutGroup::CalculateLayoutInputVertical();
    FitDynamicElement();
}

void DynamicImageWithLayout::SetLayoutHorizontal() {
    engine::HorizontalLayoutGroup::SetLayoutHorizontal();
    FitDynamicElement();
}

void DynamicImageWithLayout::SetLayoutVertical() {
    engine::HorizontalLayoutGroup::SetLayoutVertical();
    FitDynamicElement();
}

void DynamicImageWithLayout::FitDynamicElement() {
    SetChildAlignment(engine::TextAnchor::MiddleCenter);
    if (!m_DynamicWidthElement) return;
    float sum = 0.0f;
    for (engine::Transform* child : transform()->children()) {
        // The dynamic element's own width must stay out of the sum, or each fit would depend on
        // the one before.
        if (!child->sceneObjectPtr()->activeSelf() || child == m_DynamicWidthElement.Get()) continue;
        const engine::Ref<engine::RectTransform> rect = child->sceneObjectPtr()->GetComponent<engine::RectTransform>();
        if (rect) sum += rect->rect().width + spacing();
    }
    // With a cell of 100, spacing 5 and other children 20 and 30 wide, sum is 25 + 35 = 60 and the
    // element gets 40.
    const engine::Vector2 size = m_DynamicWidthElement->sizeDelta();
    m_DynamicWidthElement->SetSizeDelta({m_CellWidth - sum, size.y});
    SetDirty();
}

}  // namespace dirudu
