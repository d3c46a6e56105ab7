#include "apps/share/ui/DynamicLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void DynamicLayout::SetLayout() {
    const engine::Ref<engine::Transform> self = transform();
    const engine::Ref<engine::RectTransform> container = rectTransform();
    if (!container || self->childCount() == 0) return;
    m_Tracker.Clear();
    const float width = container->rect().width;
    float x = width;
    float y = 0.0f;
    int row = -1;
    for (int i = 0; i < self->childCount(); ++i) {
        const engine::Ref<engine::Transform> child = self->GetChild(i);
        if (!child->sceneObject()->activeSelf()) continue;
        const engine::Ref<engine::RectTransform> rect = child->sceneObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Ref<FixedWidthTargetLayout> follower = child->sceneObject()->GetComponent<FixedWidthTargetLayout>();
        const float d = follower ? follower->GroupSizeWidth : rect->rect().width;
        engine::Vector2 at;
        if (x + d + Spacing.x < width * 0.5f) {
            at = engine::Vector2(x + Spacing.x, y);
            x += d + Spacing.x;
        } else {
            ++row;
            y = cellHeight * 0.5f - static_cast<float>(row) * (cellHeight + Spacing.y);
            at = engine::Vector2(-width * 0.5f, y);
            x = -width * 0.5f + d;
        }
        m_Tracker.Add(this, rect, engine::DrivenTransformProperties::AnchoredPosition | engine::DrivenTransformProperties::Anchors);
        rect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
        rect->SetAnchoredPosition(at);
    }
    OffsetWidth = y;
    if (std::fabs(y - mLastOffsetWidth) > 1.0f && reLayoutAction) reLayoutAction(y);
    mLastOffsetWidth = OffsetWidth;
}

void DynamicLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    SetLayout();
}

void DynamicLayout::CalculateLayoutInputVertical() { SetLayout(); }
void DynamicLayout::SetLayoutHorizontal() { SetLayout(); }
void DynamicLayout::SetLayoutVertical() { SetLayout(); }

void DynamicLayout::Update() {
    if (engine::Time::frameCount() % 2 == 0) SetLayout();
}

void FixedWidthTargetLayout::SetLayout() {
    if (m_ControlTarget.empty() || !m_FollowTarget) return;
    float w = m_FollowTarget->rect().width;
    float h = m_FollowTarget->rect().height;
    if (m_FollowTargetTwo) {
        w = std::max(w, m_FollowTargetTwo->rect().width);
        h = std::max(h, m_FollowTargetTwo->rect().height);
    }
    for (const engine::Ref<engine::RectTransform>& target : m_ControlTarget) {
        if (!target) continue;
        const engine::Vector2 own = target->sizeDelta();
        const engine::Vector2 size(m_DynamicWidth ? m_ExpandWidth + w : own.x, m_DynamicHeight ? h : own.y);
        target->SetSizeDelta(size);
        GroupSizeWidth = size.x;
    }
}

void FixedWidthTargetLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    SetLayout();
}

void FixedWidthTargetLayout::CalculateLayoutInputVertical() { SetLayout(); }
void FixedWidthTargetLayout::SetLayoutHorizontal() { SetLayout(); }
void FixedWidthTargetLayout::SetLayoutVertical() { SetLayout(); }
void FixedWidthTargetLayout::Update() { SetLayout(); }

void FixedWidthTargetLayout::OnDisable() {
    LayoutGroup::OnDisable();
    if (const engine::Ref<engine::RectTransform> own = rectTransform()) own->SetSizeDelta(m_OrigWidth);
}

}  // namespace dirudu
