#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace dirudu {

// Flows its active children into rows of one height, left to right, a new row opening where a
// child would pass the container's right edge. Reports the height of its last row when it moved.
class DynamicLayout : public engine::LayoutGroup {
public:
    engine::Vector2 Spacing{10.0f, 10.0f};
    float cellHeight = 50.0f;
    // The vertical position of the last row after the latest layout.
    float OffsetWidth = 0.0f;
    // Told the new OffsetWidth when it moved by more than one unit.
    std::function<void(float)> reLayoutAction;

    void SetLayout();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void Update() override;

private:
    float mLastOffsetWidth = 0.0f;
};

// Makes its control targets as wide (and, when asked, as high) as the followed rectangle plus a
// margin, and tells DynamicLayout the width it takes in a row.
class FixedWidthTargetLayout : public engine::LayoutGroup {
public:
    float GroupSizeWidth = 0.0f;
    engine::Vector2 m_OrigWidth{200.0f, 60.0f};
    float m_ExpandWidth = 10.0f;
    engine::Ref<engine::RectTransform> m_FollowTarget;
    engine::Ref<engine::RectTransform> m_FollowTargetTwo;
    std::vector<engine::Ref<engine::RectTransform>> m_ControlTarget;
    bool m_DynamicWidth = true;
    bool m_DynamicHeight = false;

    void SetLayout();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace dirudu
