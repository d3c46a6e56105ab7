#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"
#include "home/icons/links/RecommendLinkInfo.h"
#include "home/icons/links/RecommendUrlUsage.h"
#include "mvc/Mediator.h"

namespace dirudu {

class AppInfo;
class AppInfoProxy;
class RecommendLinksDisplayView;

// Carries out a click on a recommended link of the icon pages: an MR application (else its
// detail window), an MR widget or a web page. It asks for the links, reports the opened ones and
// times how long their pages stay open in web windows, reported at quit. Main thread.
class RecommendLinkMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "RecommendLinkMediator";
    static constexpr const char* EVENT_REQUEST_RECOMMEND_LINKS = "EVENT_REQUEST_RECOMMEND_LINKS";
    static constexpr const char* EVENT_RECOMMEND_LINK_REFRESH_VIEW = "EVENT_RECOMMEND_LINK_REFRESH_VIEW";
    static constexpr const char* EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE = "EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE";
    static constexpr const char* OPEN_EVENT = "vezaruvuzer_recommend_url_open";
    static constexpr const char* USE_EVENT = "vezaruvuzer_recommend_url_use";

    using LinkList = std::vector<std::shared_ptr<RecommendLinkInfo>>;
    // The distinct URLs of the open web windows; the window manager's unless replaced.
    using OpenWebUrls = std::function<std::optional<std::vector<std::string>>()>;
    // Where the links are shown; none until the panel exists.
    using FillView = std::function<void(const std::optional<LinkList>&)>;

    explicit RecommendLinkMediator(OpenWebUrls openWebUrls = {});
    ~RecommendLinkMediator() override;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void HandleJumpMessage(const std::shared_ptr<RecommendJumpMessage>& jumpMessage);
    void HandleLink_MRStandalone(const RecommendJumpMessage& jumpMessage);
    void HandleLink_MRWidget(const RecommendJumpMessage& jumpMessage);
    void OnReceiveRecommendLinkList(const std::optional<LinkList>& recommendLinks);
    // The links' panel: it is filled with the links and an MR widget opens near it.
    void BindView(const engine::Ref<RecommendLinksDisplayView>& view);
    void AddDataAnalysisLogEvent_OpenRecommendLink(const std::string& url, const std::string& groupCode);
    void Application_ReadyToQuit(const std::any& sender, const EventCenter::Args& args);

    // The icon pages' app list, whose installed entries the jumps open: the frame's unless set.
    std::weak_ptr<AppInfoProxy> appInfoProxy;
    FillView fillView;
    // An MR widget opens near it.
    engine::Ref<engine::Transform> viewTransform;

    // In first-open order.
    const std::vector<std::pair<std::string, float>>& OpenedRecommendUrls() const { return m_OpenedRecommendUrls.Urls(); }

private:
    std::shared_ptr<AppInfo> InstalledEntry(const std::string& packageName);
    static engine::Routine CheckRecommendUrlsDuration(std::weak_ptr<RecommendLinkMediator*> alive, float interval);

    RecommendUrlUsage m_OpenedRecommendUrls;
    float m_CaculateUrlInterval = 1.0f;
    OpenWebUrls m_OpenWebUrls;
    bool m_Listening = false;
    engine::RoutineHandle m_CheckRoutine;
    // Cleared at removal, so that the counting routine stops touching the mediator.
    std::shared_ptr<RecommendLinkMediator*> m_Alive;
};

}  // namespace dirudu
