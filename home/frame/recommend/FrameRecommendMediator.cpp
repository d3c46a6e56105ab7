#include "home/frame/recommend/FrameRecommendMediator.h"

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
#include "home/frame/FrameMediator.h"
#include "home/frame/gltf/GLTFModelLoader.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/icons/rurir/AppDetailModule.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/statusbar/HomeSearchBar.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu {

namespace {

std::shared_ptr<AppInfo> WrapAppInfo(const std::string& packageName) {
    std::shared_ptr<FrameInfoProxy> frames = FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    return frames ? frames->GetWrapAppInfo(packageName) : nullptr;
}

}  // namespace

FrameRecommendMediator::FrameRecommendMediator(OpenWebUrls openWebUrls)
    : mvc::Mediator(NAME), m_OpenWebUrls(std::move(openWebUrls)), m_Alive(std::make_shared<FrameRecommendMediator*>(this)) {
    if (!m_OpenWebUrls) m_OpenWebUrls = [] { return WidgetManager::Instance().GetCurrentOpenedWebUrlList(); };
}

FrameRecommendMediator::~FrameRecommendMediator() { *m_Alive = nullptr; }

std::vector<std::string> FrameRecommendMediator::ListNotificationInterests() const {
    return {EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE};
}

void FrameRecommendMediator::HandleNotification(const mvc::Notification& notification) {
    mvc::Mediator::HandleNotification(notification);
    if (notification.Name() != EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE) return;
    if (const JumpBody* body = notification.BodyAs<JumpBody>()) HandleJumpMessage(body->first, body->second);
}

void FrameRecommendMediator::OnRegister() {
    mvc::Mediator::OnRegister();
    m_GltfModelLoader = std::make_unique<GLTFModelLoader>();
    *m_Alive = this;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Application_ReadyToQuit,
                              EventCenter::Handler(this, &FrameRecommendMediator::Application_ReadyToQuit));
        m_Listening = true;
    }
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance())
        m_CheckRoutine = host->StartCoroutine(CheckRecommendUrlsDuration(m_Alive, m_CaculateUrlInterval));
}

void FrameRecommendMediator::OnRemove() {
    if (m_GltfModelLoader) m_GltfModelLoader->Dispose();
    m_GltfModelLoader.reset();
    if (m_Listening) {
        m_Listening = false;
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->RemoveEventListener(Constant::Event_Application_ReadyToQuit,
                                     EventCenter::Handler(this, &FrameRecommendMediator::Application_ReadyToQuit));
    }
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance()) host->StopCoroutine(m_CheckRoutine);
    *m_Alive = nullptr;
    mvc::Mediator::OnRemove();
}

void FrameRecommendMediator::HandleJumpMessage(const std::shared_ptr<FrameRecommendJumpMessage>& message,
                                               const engine::Ref<engine::Transform>& sender) {
    if (!message) {
        engine::Debug::LogError("[FrameRecommendMediator] HandleJumpMessage failed: jumpMessage is null");
        return;
    }
    if (message->jumpUnionLink.empty()) {
        engine::Debug::LogError("[FrameRecommendMediator] HandleJumpMessage failed: jumpUnionLink is null or empty");
        return;
    }
    engine::Debug::Log("[FrameRecommendMediator] HandleJumpMessage: jumpType = " + std::string(APPTypeName(message->jumpType)) +
                       ", jumpUnionLink = " + message->jumpUnionLink);
    switch (message->jumpType) {
        case APPType::MRStandalone: HandleLink_MRStandalone(*message, sender); break;
        case APPType::MRWidget: HandleLink_MRWidget(*message, sender); break;
        case APPType::WebView: HandleLink_WebView(*message); break;
        default:
            engine::Debug::LogError(
                "[FrameRecommendMediator] HandleJumpMessage failed: jumpType is invalid and would be discard, jumpType = " +
                std::string(APPTypeName(message->jumpType)));
            break;
    }
    if (message->fromSource == FrameRecommendJumpMessage::Source::RecommendLinkView)
        AddDataAnalysisLogEvent_OpenRecommendLink(message->jumpUnionLink, message->groupCode);
}

void FrameRecommendMediator::HandleLink_MRStandalone(const FrameRecommendJumpMessage& message,
                                                     const engine::Ref<engine::Transform>& sender) {
    std::shared_ptr<AppInfo> entry = WrapAppInfo(message.jumpUnionLink);
    if (!entry) {
        AppDetailModule::OpenDetailWidgetByRecommend(message.jumpUnionLink);
        return;
    }
    entry->SetJumpOptions(message.options.get());
    SendNotification(Constant::Event_FrameModule_OpenAppInfo, OpenAppInfoBody{entry, sender});
}

void FrameRecommendMediator::HandleLink_MRWidget(const FrameRecommendJumpMessage& message,
                                                 const engine::Ref<engine::Transform>& sender) {
    const std::string name = AppInfoProxy::ConvertHttpParamToMRWidgetPackageName(message.jumpUnionLink);
    if (name.empty()) {
        engine::Debug::LogError(
            "[FrameRecommendMediator] HandleLink_MRWidget: jumpUnionLink is invalid and would be discard, jumpUnionLink = " +
            message.jumpUnionLink);
        return;
    }
    std::shared_ptr<AppInfo> entry = WrapAppInfo(name);
    if (!entry) {
        engine::Debug::LogError(
            "[FrameRecommendMediator] HandleLink_MRWidget: can not find app info matches jumpUnionLink, jumpUnionLink = " +
            message.jumpUnionLink);
        return;
    }
    if (message.options && message.options->is_object() && !message.options->empty())
        entry->SetJumpOptions(message.options.get());
    SendNotification(Constant::Event_FrameModule_OpenAppInfo, OpenAppInfoBody{entry, sender});
}

void FrameRecommendMediator::HandleLink_WebView(const FrameRecommendJumpMessage& message) {
    if (!RecommendUrlUsage::IsWebLink(message.jumpUnionLink)) {
        engine::Debug::LogError("[FrameRecommendMediator] HandleJumpMessage refused: not a web link, jumpUnionLink = " +
                                message.jumpUnionLink);
        return;
    }
    HomeSearchBar::SearchUrl(message.jumpUnionLink, WebViewWidgetOpenAnimationEnum::PickUp);
}

void FrameRecommendMediator::AddDataAnalysisLogEvent_OpenRecommendLink(const std::string& url, const std::string& groupCode) {
    if (!m_OpenedRecommendUrls.Open(url)) return;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle bundle;
        bundle.SetValue("url", url).SetValue("group_code", groupCode);
        analytics->LogEvent(OPEN_EVENT, &bundle);
    }
}

void FrameRecommendMediator::AddTotalDurationForUrls(const std::vector<std::string>& urls, float seconds) {
    m_OpenedRecommendUrls.AddDuration(urls, seconds);
}

engine::Routine FrameRecommendMediator::CheckRecommendUrlsDuration(std::weak_ptr<FrameRecommendMediator*> alive, float interval) {
    while (true) {
        co_await engine::WaitForSeconds{interval};
        const std::shared_ptr<FrameRecommendMediator*> self = alive.lock();
        if (!self || !*self) co_return;
        const std::optional<std::vector<std::string>> urls = (*self)->m_OpenWebUrls();
        if (urls && !urls->empty()) (*self)->AddTotalDurationForUrls(*urls, interval);
    }
}

void FrameRecommendMediator::Application_ReadyToQuit(const std::any&, const EventCenter::Args&) {
    if (m_OpenedRecommendUrls.Empty()) return;
    Bundle bundle;
    m_OpenedRecommendUrls.FillUseBundle(bundle);
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(USE_EVENT, &bundle);
}

}  // namespace dirudu
