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
#include "framework/http/TextureDownloader.h"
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

namespace {

engine::Ref<engine::Sprite> WholeSprite(const engine::Ref<engine::Texture2D>& texture) {
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f});
}

}  // namespace

FrameRecommendLinkItem::FrameRecommendLinkItem() = default;

FrameRecommendLinkItem::~FrameRecommendLinkItem() = default;

void FrameRecommendLinkItem::Start() {
    if (linkBtn) linkBtn->onClick().AddListener([this] { OnLinkButtonClick(); });
}

void FrameRecommendLinkItem::OnDestroy() {
    RemoveListeners();
    for (std::unique_ptr<TextureDownloader>* downloader :
         {&m_LinkDownloader, &m_RetiredLinkDownloader, &m_IconDownloader, &m_RetiredIconDownloader})
        if (*downloader) (*downloader)->Dispose();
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

TextureDownloader& FrameRecommendLinkItem::DownloaderFor(std::unique_ptr<TextureDownloader>& current,
                                                         std::unique_ptr<TextureDownloader>& retired,
                                                         const std::string& url) {
    if (current && current->url() == url) return *current;
    if (current) current->Dispose();
    retired = std::move(current);
    current = std::make_unique<TextureDownloader>(url);
    return *current;
}

void FrameRecommendLinkItem::RequestLinkTexture(const std::string& url) {
    if (url.empty()) {
        engine::Debug::LogError("RequestLinkTexture, url is null or empty!");
        return;
    }
    DownloaderFor(m_LinkDownloader, m_RetiredLinkDownloader, url)
        .DownloadImages([this](bool ok, const engine::Ref<engine::Texture2D>& texture) { OnResult_LinkTexture(ok, texture); },
                        LINK_TEXTURE_CONNECT_TIMEOUT);
}

void FrameRecommendLinkItem::OnResult_LinkTexture(bool ok, const engine::Ref<engine::Texture2D>& texture) {
    if (ok && texture) {
        if (linkImg) linkImg->SetSprite(WholeSprite(texture));
        return;
    }
    engine::Debug::LogError("[RecommendLinkItem] Request link texture failed!");
    if (m_AvailableRequestLinkTextureCount <= 0) return;
    --m_AvailableRequestLinkTextureCount;
    if (!m_CurrentRecommendLinkInfo || m_CurrentRecommendLinkInfo->linkTextureUrl.empty()) return;
    engine::Debug::LogWarning("[RecommendLinkItem] Request link texture again");
    RequestLinkTexture(m_CurrentRecommendLinkInfo->linkTextureUrl);
}

void FrameRecommendLinkItem::RequestSourceIconTexture(const std::string& url) {
    if (sourceIconImg) sourceIconImg->sceneObject()->SetActive(false);
    if (url.empty()) return;
    engine::Debug::Log("RequestSourceIconTexture, url = " + url);
    DownloaderFor(m_IconDownloader, m_RetiredIconDownloader, url)
        .DownloadImages(
            [this](bool ok, const engine::Ref<engine::Texture2D>& texture) { OnResult_SourceIconTexture(ok, texture); });
}

void FrameRecommendLinkItem::OnResult_SourceIconTexture(bool ok, const engine::Ref<engine::Texture2D>& texture) {
    if (!ok || !texture) {
        engine::Debug::LogError("[RecommendLinkItem] Request source icon texture failed!");
        return;
    }
    if (!sourceIconImg) return;
    sourceIconImg->sceneObject()->SetActive(true);
    sourceIconImg->SetSprite(WholeSprite(texture));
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
