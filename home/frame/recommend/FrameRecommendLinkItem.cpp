#include "home/frame/recommend/FrameRecommendLinkItem.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/frame/model/FrameInfo.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/recommend/FrameRecommendMediator.h"
#include "home/frame/recommend/FrameViewRecommend.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVEventCenter.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"

namespace dirudu {

FrameRecommendLinkItem::FrameRecommendLinkItem() = default;

FrameRecommendLinkItem::~FrameRecommendLinkItem() = default;

void FrameRecommendLinkItem::Start() {
    if (linkBtn) linkBtn->onClick().AddListener([this] { OnLinkButtonClick(); });
}

void FrameRecommendLinkItem::OnDestroy() {
    RemoveListeners();
    m_Textures.Dispose();
}

void FrameRecommendLinkItem::FeedData(const FrameRecommendLinkInfo& link, const engine::Ref<FrameViewRecommend>& view) {
    if (titleLocalization)
        titleLocalization->UpdateKey(link.title);
    else if (titleTxt)
        titleTxt->SetText(link.title);
    const bool fresh = !m_CurrentRecommendLinkInfo.has_value();
    if (fresh || link.linkTextureUrl != m_CurrentRecommendLinkInfo->linkTextureUrl) RequestLinkTexture(link.linkTextureUrl);
    if (fresh || link.sourceIconUrl != m_CurrentRecommendLinkInfo->sourceIconUrl)
        RequestSourceIconTexture(link.sourceIconUrl);
    if (!link.jumpMessage) {
        engine::Debug::LogError("[RecommendLinkItem] Refresh failed! Link info is not valid!");
        return;
    }
    m_CurrentRecommendLinkInfo = link;
    m_FrameViewRecommend = view;
    m_CurrentAppType = link.jumpMessage->jumpType;
    RefreshTags();
    RemoveListeners();
    if (m_CurrentAppType == APPType::MRStandalone) AddListeners();
}

void FrameRecommendLinkItem::OnLinkButtonClick() {
    engine::Ref<FrameViewRecommend> view = GetComponentInParent<FrameViewRecommend>();
    if (view && !view->Click()) return;
    if (ZVEventCenter::IsTouchScrolling()) return;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        const std::shared_ptr<FrameInfo> frame = view ? view->frameInfo() : nullptr;
        const FrameRecommendJumpMessage* jump =
            m_CurrentRecommendLinkInfo ? m_CurrentRecommendLinkInfo->jumpMessage.get() : nullptr;
        Bundle bundle;
        bundle.SetValue("widget_id", frame ? frame->idFrame : std::string())
            .SetValue("widget_type", std::string("Recommend"))
            .SetValue("widget_name", frame ? frame->name : std::string())
            .SetValue("jumpType", jump ? jump->jumpTypeMetdata : std::string())
            .SetValue("jumpUnionLink", jump ? jump->jumpUnionLink : std::string());
        analytics->LogEvent(CLICK_EVENT, &bundle);
    }
    ExcuteJumpMessage();
}

void FrameRecommendLinkItem::ExcuteJumpMessage() {
    if (!m_CurrentRecommendLinkInfo || !m_CurrentRecommendLinkInfo->jumpMessage) return;
    if (!mvc::Facade::HasCore("FrameModule")) return;
    engine::Ref<engine::Transform> sender = m_FrameViewRecommend ? m_FrameViewRecommend->transform() : nullptr;
    FacadeRefer::FrameFacade()->SendNotification(
        FrameRecommendMediator::EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE,
        FrameRecommendMediator::JumpBody(m_CurrentRecommendLinkInfo->jumpMessage, sender));
}

void FrameRecommendLinkItem::RequestLinkTexture(const std::string& url) {
    if (url.empty()) {
        engine::Debug::LogError("RequestLinkTexture, url is null or empty!");
        return;
    }
    m_Textures.RequestLink(url, [this](bool ok, const engine::Ref<engine::Texture2D>& texture) { OnResult_LinkTexture(ok, texture); });
}

void FrameRecommendLinkItem::OnResult_LinkTexture(bool ok, const engine::Ref<engine::Texture2D>& texture) {
    const std::string url = m_CurrentRecommendLinkInfo ? m_CurrentRecommendLinkInfo->linkTextureUrl : std::string();
    if (RecommendLinkTextures::ShowLinkOrRetry(ok, texture, linkImg, m_AvailableRequestLinkTextureCount, url))
        RequestLinkTexture(url);
}

void FrameRecommendLinkItem::RequestSourceIconTexture(const std::string& url) {
    if (sourceIconImg) sourceIconImg->sceneObject()->SetActive(false);
    if (url.empty()) return;
    engine::Debug::Log("RequestSourceIconTexture, url = " + url);
    m_Textures.RequestSourceIcon(
        url, [this](bool ok, const engine::Ref<engine::Texture2D>& texture) { OnResult_SourceIconTexture(ok, texture); });
}

void FrameRecommendLinkItem::OnResult_SourceIconTexture(bool ok, const engine::Ref<engine::Texture2D>& texture) {
    RecommendLinkTextures::ShowSourceIcon(ok, texture, sourceIconImg);
}

void FrameRecommendLinkItem::RefreshTags() {
    bool show = false;
    if (m_CurrentRecommendLinkInfo && m_CurrentAppType == APPType::MRStandalone && m_CurrentRecommendLinkInfo->jumpMessage &&
        mvc::Facade::HasCore("FrameModule")) {
        std::shared_ptr<FrameInfoProxy> frames =
            FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
        show = frames && frames->GetWrapAppInfo(m_CurrentRecommendLinkInfo->jumpMessage->jumpUnionLink);
    }
    if (openMRAppTag) openMRAppTag->SetActive(show);
}

void FrameRecommendLinkItem::AddListeners() {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus || m_Listening) return;
    bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded,
                          EventCenter::Handler(this, &FrameRecommendLinkItem::OnNewAppInstalled));
    bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved,
                          EventCenter::Handler(this, &FrameRecommendLinkItem::OnAppUninstalled));
    m_Listening = true;
}

void FrameRecommendLinkItem::RemoveListeners() {
    if (!m_Listening) return;
    m_Listening = false;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded,
                             EventCenter::Handler(this, &FrameRecommendLinkItem::OnNewAppInstalled));
    bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved,
                             EventCenter::Handler(this, &FrameRecommendLinkItem::OnAppUninstalled));
}

void FrameRecommendLinkItem::OnNewAppInstalled(const std::any&, const EventCenter::Args& args) { OnWrapAppFrameChanged(args); }

void FrameRecommendLinkItem::OnAppUninstalled(const std::any&, const EventCenter::Args& args) { OnWrapAppFrameChanged(args); }

// Every shortcut counts, whatever its entry's type: the tag stands for MR applications, which are
// never of the native type.
void FrameRecommendLinkItem::OnWrapAppFrameChanged(const EventCenter::Args& args) {
    const auto* frame = std::any_cast<std::shared_ptr<FrameInfo>>(&args.param);
    if (frame && *frame && (*frame)->frameType == FrameType::WrapAppInfo) RefreshTags();
}

}  // namespace dirudu
