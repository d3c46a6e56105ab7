#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/icons/pages/ScrolleViewController.h"

namespace dirudu {

class FocusTrigger;
class FrameRecommendLinkItem;
class FrameViewRecommend;
class InfiniteScrollPageView;

// The pages of a recommendation frame, one per link, paged vertically. It is filled once; the
// pages appear one every half second. While the laser is on it the icon pages do not scroll by
// touch. Main thread.
class FrameRecommendDisplayView : public engine::Behaviour, public ScrolleViewController::IDisableScorllElement {
public:
    static constexpr float PAGE_INTERVAL = 0.5f;

    // Template settings.
    engine::Ref<InfiniteScrollPageView> scrollPageView;
    // Template path of a page, whose root carries a FrameRecommendLinkItem.
    std::string recommendLinkPagePrefab;
    engine::Ref<FocusTrigger> focusTrigger;

    void FeedData(const std::optional<std::vector<FrameRecommendLinkInfo>>& links,
                  const engine::Ref<FrameViewRecommend>& view);
    engine::Ref<FrameRecommendLinkItem> CreatePage(int index);
    // 1 at whole distances, -0.08 half way between.
    static float ConvertScrollDistanceToAlpha(float distance);

    bool DisableControllerScroll() const override { return m_DisableControllerScroll; }
    const std::vector<engine::Ref<FrameRecommendLinkItem>>& AllLinkItems() const { return m_AllLinkItems; }
    const std::vector<FrameRecommendLinkInfo>& RecommendLinkInfos() const { return m_RecommendLinkInfos; }
    bool DataFilled() const { return m_DataFilled; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Routine LoadPageDetails(engine::Ref<FrameRecommendDisplayView> self);

    std::vector<engine::Ref<FrameRecommendLinkItem>> m_AllLinkItems;
    std::vector<FrameRecommendLinkInfo> m_RecommendLinkInfos;
    engine::Ref<FrameViewRecommend> m_FrameView;
    bool m_DataFilled = false;
    bool m_DisableControllerScroll = false;
    bool m_Registered = false;
};

}  // namespace dirudu
