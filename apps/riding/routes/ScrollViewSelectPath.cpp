/*
 * Watches the route list's scrolling and hands the first linked card to the continent check when
 * its continent differs from the current one. Init must run first, since it sets the threshold and
 * fetches the mediator; without the mediator no card is ever picked.
 */
#include "apps/riding/routes/ScrollViewSelectPath.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemData.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/routes/BicyclePathItem.h"
#include "apps/riding/routes/BicyclePathItemMediator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace dirudu {

void ScrollViewSelectPath::Init(int count) {
    ScrollViewOptimizationTool::Init(count);
    // Half a cell below the top padding, less one unit: padding 20 and cell height 100 give -20 -
    // 50 + 1 = -69.
    if (layout) m_ChangeContinentThresholdValue = -static_cast<float>(layout->padding().top) - layout->cellSize().y * 0.5f + 1.0f;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_BicyclePathItemMediator = facade ? facade->RetrieveMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME) : nullptr;
}

void ScrollViewSelectPath::OnScrollVerticalExpand(const engine::Vector2& v) {
    if (!BicycleModule::AnimationComplete) return;
    const MoveDirection direction = v.y > lastScrollValue.y ? MoveDirection::Down : MoveDirection::Up;
    if (direction != m_LastMoveDir) {
        m_LastMoveDir = direction;
        // After a turn the candidate is chosen afresh from the front of the list.
        m_FirstItem = {};
    }
    if (!m_FirstItem) {
        if (!dataLink.empty() && m_BicyclePathItemMediator) {
            engine::Ref<BicyclePathItem> first(dynamic_cast<BicyclePathItem*>(dataLink.front().Get()));
            if (first && m_BicyclePathItemMediator->IsNeedChangeContinent(first->DataIndex())) m_FirstItem = first;
        }
    } else {
        const float contentY = content ? content->anchoredPosition().y : 0.0f;
        // The threshold is shifted by the content's scroll: -69 with the content at 30 passes -99.
        m_FirstItem->UpdateContinent(direction == MoveDirection::Up, m_ChangeContinentThresholdValue - contentY);
        if (!m_BicyclePathItemMediator || !m_BicyclePathItemMediator->IsNeedChangeContinent(m_FirstItem->DataIndex())) m_FirstItem = {};
    }
    lastScrollValue = v;
}

}  // namespace dirudu
