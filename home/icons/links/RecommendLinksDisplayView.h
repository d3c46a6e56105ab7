#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "home/icons/pages/ScrolleViewController.h"

namespace dirudu {

class FocusTrigger;
class InfiniteScrollPageView;
class NetworkStateSimpleDetector;
class RecommendChildLinksView;
class RecommendLinkItem;
class RecommendLinkNetworkStateTip;
struct RecommendLinkInfo;

// The recommended links' panel among the icon groups: once the network answers it asks for the
// links (at most once in 20 s), then builds one page per link, half a second apart, and shows the
// child links of the page in view while the panel is looked at. It is filled once. While the
// laser is on it the pages do not scroll by the controller. Main thread.
class RecommendLinksDisplayView : public engine::Behaviour, public ScrolleViewController::IDisableScorllElement {
public:
    using LinkList = std::vector<std::shared_ptr<RecommendLinkInfo>>;

    static constexpr float MIN_REQUEST_INTERVAL = 20.0f;
    static constexpr float PAGE_INTERVAL = 0.5f;
    static constexpr float CONNECTED_TIP_DELAY = 3.5f;
    static constexpr int CHILD_LINK_COUNT = 3;
    static constexpr const char* ICON_FACADE = "IconModule";

    // Template settings.
    engine::Ref<InfiniteScrollPageView> scrollPageView;
    engine::Ref<RecommendChildLinksView> childLinksView;
    engine::Ref<RecommendLinkNetworkStateTip> networkStateTip;
    // Template path of a page, whose root carries a RecommendLinkItem.
    std::string recommendLinkPagePrefab;
    engine::Ref<FocusTrigger> focusTrigger;

    RecommendLinksDisplayView();
    ~RecommendLinksDisplayView() override;

    // The view's load hook: its one-time set-up.
    void OnLoad();
    void Init();
    void FillData(const std::optional<LinkList>& recommendLinks);
    // Asks for the links unless it asked less than 20 s ago.
    void RequestRecommendLinks();
    // Opaque on a resting page, gone half-way between two.
    static float ConvertScrollDistanceToAlpha(float scrollDistance);
    // Sends to the icon facade when it exists; never creates it.
    static void SendToIconFacade(const std::string& name, const std::any& body = {});

    bool DisableControllerScroll() const override { return m_DisableControllerScroll; }
    bool IsInited() const { return m_Inited; }
    bool DataFilled() const { return m_DataFilled; }
    const LinkList& RecommendLinkInfos() const { return m_RecommendLinkInfos; }
    const std::vector<engine::Ref<RecommendLinkItem>>& AllLinkItems() const { return m_AllLinkItems; }

    void Update() override;
    void OnDestroy() override;

private:
    void CheckNetworkState();
    void OnNetworkState(bool connected);
    void OnPageTurned(int index);
    static engine::Routine CreatePages(engine::Ref<RecommendLinksDisplayView> self);

    std::unique_ptr<NetworkStateSimpleDetector> m_NetworkDetector;
    std::vector<engine::Ref<RecommendLinkItem>> m_AllLinkItems;
    LinkList m_RecommendLinkInfos;
    bool m_Inited = false;
    bool m_DataFilled = false;
    float m_LastRequestTime = 0.0f;
    bool m_DisableControllerScroll = false;
    bool m_Registered = false;
    engine::EventToken m_PageToken = 0;
};

}  // namespace dirudu
