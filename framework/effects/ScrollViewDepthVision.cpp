/*
 * Measures each frame how far a list item stands from its scroll view's position, and turns that
 * distance into a background shift and a fold in depth. Start settles the canvas factor, the view
 * height and the item size, leaving the size to a coroutine when none is configured. Update does
 * nothing until m_InitComplete is set, and Fold passes its amount on through FoldAction.
 */
#include "framework/effects/ScrollViewDepthVision.h"

#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"

namespace dirudu {

engine::RectTransform* ScrollViewDepthVision::ItemRect() const {
    return dynamic_cast<engine::RectTransform*>(transform().Get());
}

void ScrollViewDepthVision::ComputeSpaceCount() {
    const float slot = m_ItemViewSize.y + m_ItemSpace.y;
    // A view 600 high with items of 90 and a spacing of 10 gives 600 / 100 = 6; the count may be
    // fractional.
    m_SpaceCount = slot > 0.0f ? m_ContentViewHeight / slot : 0.0f;
}

void ScrollViewDepthVision::Start() {
    if (authScalNegate) {
        const float scale = transform()->lossyScale().y;
        if (scale != 0.0f && std::isfinite(scale)) {
            // Multiplying a world distance by this factor gives canvas units: a vertical scale of
            // 0.001 makes it 1000.
            m_CanvasScaleNegate = 1.0f / scale;
        } else {
            engine::Debug::LogWarning("[ScrollViewDepthVision] The item has no vertical scale; the canvas factor stays " +
                                      std::to_string(m_CanvasScaleNegate));
        }
    }
    if (!m_ScrollRect) m_ScrollRect = GetComponentInParent<engine::ScrollRect>(true);
    if (m_ScrollRect) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(m_ScrollRect->transform().Get())) {
            m_ContentViewHeight = rect->rect().height;
        }
    }
    if (m_ItemViewSize.y <= 0.0f) {
        StartCoroutine(AsyncSetItemHeight());
    } else {
        m_InitComplete = true;
        ComputeSpaceCount();
    }
}

engine::Routine ScrollViewDepthVision::AsyncSetItemHeight() {
    while (ItemRect() == nullptr || ItemRect()->rect().height <= 0.0f) co_await engine::NextFrame{};
    const engine::Rect& rect = ItemRect()->rect();
    m_ItemViewSize = engine::Vector2(rect.width, rect.height);
    // The slot count is taken as in the configured case, so that both start alike.
    ComputeSpaceCount();
    m_InitComplete = true;
}

float ScrollViewDepthVision::CanvasHeightAboveView() const {
    const float d = transform()->position().y - m_ScrollRect->transform()->position().y;
    return d * m_CanvasScaleNegate;
}

void ScrollViewDepthVision::Update() {
    if (!m_InitComplete) return;
    if (m_DepthVisionSwitch) ShiftBackground();
    if (m_FoldSwitch) Fold();
}

void ScrollViewDepthVision::ShiftBackground() {
    if (!m_ScrollRect || !m_BgTarget) return;
    const float D = CanvasHeightAboveView();
    const float H = m_ItemViewSize.y;
    const float S = m_ItemSpace.y;
    const float band = (m_ContentViewHeight + H + S * m_SpaceCount) / 2.0f;
    // The band is half the view plus half an item, widened by the spacing. Beyond it the
    // background keeps its last shift.
    if (std::fabs(D) > band) return;
    engine::Vector3 position = m_BgTarget->anchoredPosition3D();
    position.y = -(D * m_MoveSpeed);
    m_BgTarget->SetAnchoredPosition3D(position);
}

void ScrollViewDepthVision::Fold() {
    if (!m_ScrollRect) return;
    engine::RectTransform* item = ItemRect();
    if (!item) return;
    // Folded last frame: back to the natural layout position before measuring.
    if (item->anchoredPosition3D().z > 0.0f) item->SetAnchoredPosition3D(m_LastAnchoredPosition3D);
    // Remembered before any pinning, because the next frame restores it when z shows that the item
    // was folded. Otherwise D would be measured from the fold line and not from the layout
    // position.
    m_LastAnchoredPosition3D = item->anchoredPosition3D();

    const float H = m_ItemViewSize.y;
    const float S = m_ItemSpace.y;
    // With a view of 600, H 90, S 10 and a count of 6 this is 45 - 540 / 2 = -225, so an item at D
    // -250 gets depth 25 and a fold amount of about 0.28.
    const float foldLine = H / 2.0f - (m_ContentViewHeight - S * m_SpaceCount) / 2.0f;
    const float D = CanvasHeightAboveView();
    if (D < foldLine) {
        const float depth = foldLine - D;
        engine::Vector3 anchored = item->anchoredPosition3D();
        anchored.z = depth;
        item->SetAnchoredPosition3D(anchored);
        engine::Vector3 world = item->position();
        // foldLine is in canvas units, so dividing by the factor brings it back to world units.
        world.y = m_ScrollRect->transform()->position().y + foldLine / m_CanvasScaleNegate;
        item->SetPosition(world);
        FoldAction.Invoke(H > 0.0f ? depth / H : 0.0f);
    } else {
        engine::Vector3 anchored = item->anchoredPosition3D();
        anchored.z = 0.0f;
        item->SetAnchoredPosition3D(anchored);
        FoldAction.Invoke(0.0f);
    }
}

}  // namespace dirudu
