#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// The parallax and folding of an item of a vertical scroll list. The item's background shifts
// against the item as it moves through the list; an item that scrolls past the lower edge is
// pinned at the fold line and pushed back in depth, and FoldAction reports by how many item
// heights. The effects start once the item's size is known.
class ScrollViewDepthVision : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_MaskRect;
    engine::Ref<engine::RectTransform> m_BgTarget;
    bool authScalNegate = true;
    float m_CanvasScaleNegate = 1000.0f;
    bool m_DepthVisionSwitch = true;
    float m_MoveSpeed = 0.1f;
    bool m_FoldSwitch = true;
    engine::Vector2 m_ItemViewSize;
    engine::Vector2 m_ItemSpace;
    engine::Event<float> FoldAction;

    engine::Routine AsyncSetItemHeight();

    void Start() override;
    void Update() override;

    bool initComplete() const { return m_InitComplete; }
    float contentViewHeight() const { return m_ContentViewHeight; }
    float spaceCount() const { return m_SpaceCount; }

private:
    engine::RectTransform* ItemRect() const;
    // The item's height above the scroll view, in canvas units.
    float CanvasHeightAboveView() const;
    void ShiftBackground();
    void Fold();
    void ComputeSpaceCount();

    engine::Vector3 m_LastAnchoredPosition3D;
    float m_ContentViewHeight = 0.0f;
    float m_SpaceCount = 0.0f;
    bool m_InitComplete = false;
};

}  // namespace dirudu
