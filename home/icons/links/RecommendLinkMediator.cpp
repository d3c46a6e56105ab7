/*
 * Routes three notifications: a request for links goes to RecommendLinkInfoProxy, a received list
 * goes to the bound view, and a jump message is opened according to its type. Jumps from the
 * recommended links' view are also entered in a usage record, which a coroutine feeds with open
 * time at a fixed interval and which is reported when the application is about to quit. OnRegister
 * starts the coroutine and the quit listener, and OnRemove ends them. The coroutine reaches the
 * mediator through a shared cell that is emptied on removal.
 */
#include "home/icons/links/RecommendLinkMediator.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/icons/OpenAppInfoBody.h"
#include "home/icons/links/RecommendLinkInfoProxy.h"
#include "home/icons/links/RecommendLinksDisplayView.h"
#include "home/icons/rurir/AppDetailModule.h"
#include "home/shell/WidgetManager.h"
#include "sdk/input/interaction/scan/WebSearchFromHome.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu {

// The cell behind m_Alive holds the mediator's address. The coroutine gets a weak pointer to the
// cell, never the mediator itself.
RecommendLinkMediator::RecommendLinkMediator(OpenWebUrls openWebUrls)
    : mvc::Mediator(NAME), m_OpenWebUrls(std::move(openWebUrls)), m_Alive(std::make_shared<RecommendLinkMediator*>(this)) {
    // An empty function would throw when the coroutine calls it, so the window manager's list
    // stands in for it.
    if (!m_OpenWebUrls) m_OpenWebUrls = [] { return WidgetManager::Instance().GetCurrentOpenedWebUrlList(); };
}

RecommendLinkMediator::~RecommendLinkMediator() { *m_Alive = nullptr; }

std::vector<std::string> RecommendLinkMediator::ListNotificationInterests() const {
    return {EVENT_REQUEST_RECOMMEND_LINKS, EVENT_RECOMMEND_LINK_REFRESH_VIEW, EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE};
}

void RecommendLinkMediator::HandleNotification(const mvc::Notification& notification) {
    mvc::Mediator::HandleNotification(notification);
    const std::string& name = notification.Name();
    if (name == EVENT_REQUEST_RECOMMEND_LINKS) {
        if (std::shared_ptr<mvc::Facade> facade = GetFacade())
            if (auto proxy = facade->RetrieveProxy<RecommendLinkInfoProxy>(RecommendLinkInfoProxy::NAME)) proxy->RequestData();
    } else if (name == EVENT_RECOMMEND_LINK_REFRESH_VIEW) {
        // A missing list becomes nullopt, which is passed on to the view and stays distinct from a
        // list that is present but empty.
        const LinkList* links = notification.BodyAs<LinkList>();
        OnReceiveRecommendLinkList(links ? std::optional<LinkList>(*links) : std::nullopt);
    } else if (name == EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE) {
        const auto* message = notification.BodyAs<std::shared_ptr<RecommendJumpMessage>>();
        HandleJumpMessage(message ? *message : nullptr);
    }
}

// The cell is filled again here because OnRemove empties it; otherwise a mediator registered a
// second time would have a coroutine that ends at its first tick.
void RecommendLinkMediator::OnRegister() {
    mvc::Mediator::OnRegister();
    *m_Alive = this;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Application_ReadyToQuit,
                              EventCenter::Handler(this, &RecommendLinkMediator::Application_ReadyToQuit));
        // Set only when the handler was really added, so OnRemove takes off just what was put on.
        m_Listening = true;
    }
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance())
        m_CheckRoutine = host->StartCoroutine(CheckRecommendUrlsDuration(m_Alive, m_CaculateUrlInterval));
}

void RecommendLinkMediator::OnRemove() {
    if (m_Listening) {
        m_Listening = false;
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->RemoveEventListener(Constant::Event_Application_ReadyToQuit,
                                     EventCenter::Handler(this, &RecommendLinkMediator::Application_ReadyToQuit));
    }
    // Stopping needs the host, which may already be gone. Emptying the cell covers that case: the
    // coroutine finds null after its current wait and returns.
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance()) host->StopCoroutine(m_CheckRoutine);
    *m_Alive = nullptr;
    mvc::Mediator::OnRemove();
}

// Checks the message, picks the handler by the converted type and then does the reporting. A null
// message or an empty unionLink ends before either. The meaning of unionLink depends on the type:
// a package name for an application, a parameter to be converted for a widget, an address for a
// web page.
void RecommendLinkMediator::HandleJumpMessage(const std::shared_ptr<RecommendJumpMessage>& jumpMessage) {
    if (!jumpMessage) {
        engine::Debug::LogError("[RecommendLinkMediator] HandleJumpMessage failed: jumpMessage is null");
        return;
    }
    const RecommendJumpMessage& message = *jumpMessage;
    if (message.unionLink.empty()) {
        engine::Debug::LogError("[RecommendLinkMediator] HandleJumpMessage failed: unionLink is null or empty");
        return;
    }
    engine::Debug::Log("[RecommendLinkMediator] HandleJumpMessage: type = " + message.type + ", unionLink = " +
                       message.unionLink + ", jumpLink = " + message.jumpLink + ", ");
    switch (AppInfoProxy::ConvertHttpParamToAppType(message.type)) {
        case APPType::MRStandalone: HandleLink_MRStandalone(message); break;
        case APPType::MRWidget: HandleLink_MRWidget(message); break;
        case APPType::WebView:
            // The address comes from the link's data, so it is tested before the browser gets it;
            // anything that isn't a web link is logged and not opened.
            if (RecommendUrlUsage::IsWebLink(message.unionLink))
                // The web browser's facade opens it, as it opens the home's searches.
                FacadeRefer::WebViewFacade()->SendNotification(
                    Constant::Event_WebViewModule_SearchFromHome,
                    WebSearchFromHome{message.unionLink, WebSearchFromHome::OpenAnimation::PickUp});
            else
                engine::Debug::LogError("[RecommendLinkMediator] HandleJumpMessage refused: not a web link, unionLink = " +
                                        message.unionLink);
            break;
        default:
            engine::Debug::LogError("[RecommendLinkMediator] HandleJumpMessage failed: type is invalid and would be discard, type = " +
                                    message.type);
            break;
    }
    // The same notification can carry jumps from other sources; those are opened but not counted
    // as recommended links.
    if (message.fromSource == RecommendJumpMessage::Source::RecommendLinkView)
        AddDataAnalysisLogEvent_OpenRecommendLink(message.unionLink, message.groupCode);
}

// An application that isn't installed leads to its detail window instead, so the click still has a
// result.
void RecommendLinkMediator::HandleLink_MRStandalone(const RecommendJumpMessage& message) {
    std::shared_ptr<AppInfo> entry = InstalledEntry(message.unionLink);
    if (!entry) {
        AppDetailModule::OpenDetailWidgetByRecommend(message.unionLink);
        return;
    }
    // Null is passed when the message has no options. The widget's handler differs: it makes this
    // call only for a non-empty object and otherwise leaves the entry alone.
    entry->SetJumpOptions(message.options ? &*message.options : nullptr);
    if (mvc::Facade::HasCore("FrameModule"))
        FacadeRefer::FrameFacade()->SendNotification(Constant::Event_FrameModule_OpenAppInfo,
                                                     OpenAppInfoBody(entry, nullptr));
}

// Unlike an application, a widget that isn't installed has no detail window to fall back on: the
// miss is logged and nothing opens.
void RecommendLinkMediator::HandleLink_MRWidget(const RecommendJumpMessage& message) {
    const std::string name = AppInfoProxy::ConvertHttpParamToMRWidgetPackageName(message.unionLink);
    if (name.empty()) {
        engine::Debug::LogError(
            "[RecommendLinkMediator] HandleLink_MRWidget: unionLink is invalid and would be discard, unionLink = " +
            message.unionLink);
        return;
    }
    std::shared_ptr<AppInfo> entry = InstalledEntry(name);
    if (!entry) {
        engine::Debug::Log("[RecommendLinkMediator] HandleLink_MRWidget: can not find app info matches unionLink, unionLink = " +
                           message.unionLink);
        return;
    }
    if (message.options && message.options->is_object() && !message.options->empty()) entry->SetJumpOptions(&*message.options);
    // The view's transform goes along so that the widget opens near the panel; it is null while no
    // view is bound.
    if (mvc::Facade::HasCore("FrameModule"))
        FacadeRefer::FrameFacade()->SendNotification(Constant::Event_FrameModule_OpenAppInfo,
                                                     OpenAppInfoBody(entry, viewTransform));
}

std::shared_ptr<AppInfo> RecommendLinkMediator::InstalledEntry(const std::string& packageName) {
    // The list is held weakly, so it is looked up again once it has gone. A list set from outside
    // is used for as long as it lives. Without one, and without FrameModule, the result is null
    // and callers treat the application as not installed.
    if (appInfoProxy.expired() && mvc::Facade::HasCore("FrameModule"))
        appInfoProxy = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
    std::shared_ptr<AppInfoProxy> apps = appInfoProxy.lock();
    return apps ? apps->GetAppInfo(packageName, true) : nullptr;
}

void RecommendLinkMediator::OnReceiveRecommendLinkList(const std::optional<LinkList>& recommendLinks) {
    if (fillView) fillView(recommendLinks);
}

// Binding again replaces both the transform and the fill function. A null view gives a null
// transform and a function that does nothing, so lists that arrive then are dropped.
void RecommendLinkMediator::BindView(const engine::Ref<RecommendLinksDisplayView>& view) {
    viewTransform = view ? view->transform() : nullptr;
    fillView = [view](const std::optional<LinkList>& links) {
        if (view) view->FillData(links);
    };
}

void RecommendLinkMediator::AddDataAnalysisLogEvent_OpenRecommendLink(const std::string& url, const std::string& groupCode) {
    // The usage record decides whether this opening is reported; when it answers false, no event
    // is sent.
    if (!m_OpenedRecommendUrls.Open(url)) return;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle bundle;
        bundle.SetValue("url", url).SetValue("group_code", groupCode);
        analytics->LogEvent(OPEN_EVENT, &bundle);
    }
}

// It is static and takes its arguments by value because its frame can outlive the mediator. Time
// is counted in whole intervals: with 1.0, a page found open at three ticks is handed over three
// times with 1.0, and one opened and closed between two ticks adds nothing.
engine::Routine RecommendLinkMediator::CheckRecommendUrlsDuration(std::weak_ptr<RecommendLinkMediator*> alive, float interval) {
    while (true) {
        co_await engine::WaitForSeconds{interval};
        // The cell is checked after each wait, since the mediator may have been removed or
        // destroyed meanwhile. Reading it before the wait would leave a stale pointer.
        const std::shared_ptr<RecommendLinkMediator*> self = alive.lock();
        if (!self || !*self) co_return;
        const std::optional<std::vector<std::string>> urls = (*self)->m_OpenWebUrls();
        if (urls && !urls->empty()) (*self)->m_OpenedRecommendUrls.AddDuration(*urls, interval);
    }
}

void RecommendLinkMediator::Application_ReadyToQuit(const std::any&, const EventCenter::Args&) {
    // With no recommended link recorded, no usage event is sent.
    if (m_OpenedRecommendUrls.Empty()) return;
    Bundle bundle;
    m_OpenedRecommendUrls.FillUseBundle(bundle);
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(USE_EVENT, &bundle);
}

}  // namespace dirudu
