/*
 * Shows one recommended link and turns a click on it into a notification. Refresh brings in the
 * link: it sets the title, asks RecommendLinkTextures for the pictures whose addresses changed,
 * then works out the application type that decides the tag. Picture answers come back later
 * through callbacks and read the link stored by then. The click itself opens nothing here;
 * RecommendLinkMediator acts on the message sent. Callbacks and bus handlers hold a bare pointer
 * to the item, so OnDestroy has to end both.
 */
#include "home/icons/links/RecommendLinkItem.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "home/icons/links/RecommendLinkInfo.h"
#include "home/icons/links/RecommendLinkMediator.h"
#include "home/icons/links/RecommendLinksDisplayView.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVEventCenter.h"

namespace dirudu {

RecommendLinkItem::RecommendLinkItem() = default;

RecommendLinkItem::~RecommendLinkItem() = default;

// The button must be assigned before this runs. The flag keeps a repeated Start from adding a
// second listener, which would send the jump twice for one click.
void RecommendLinkItem::Start() {
    if (!linkBtn || m_ClickHooked) return;
    linkBtn->onClick().AddListener([this] { OnLinkButtonClick(); });
    m_ClickHooked = true;
}

void RecommendLinkItem::OnDestroy() {
    Listen(false);
    m_Textures.Dispose();
}

void RecommendLinkItem::Refresh(const std::shared_ptr<RecommendLinkInfo>& linkInfo) {
    if (!linkInfo) {
        engine::Debug::LogError("[RecommendLinkItem] Refresh failed! Link info is not valid!");
        return;
    }
    if (titleTxt) titleTxt->SetText(linkInfo->title);
    // The first link has nothing to be compared with, so both pictures are requested. Later, a
    // link that differs only in its title keeps its pictures and starts no download.
    const bool fresh = m_CurrentRecommendLinkInfo == nullptr;
    if (fresh || linkInfo->linkTextureUrl != m_CurrentRecommendLinkInfo->linkTextureUrl) RequestLinkTexture(linkInfo->linkTextureUrl);
    if (fresh || linkInfo->sourceIconUrl != m_CurrentRecommendLinkInfo->sourceIconUrl)
        RequestSourceIconTexture(linkInfo->sourceIconUrl);
    m_CurrentRecommendLinkInfo = linkInfo;
    m_CurrentAppType = AppInfoProxy::ConvertHttpParamToAppType(linkInfo->jumpMessage.type);
    RefreshTag();
    // Listening is dropped first and taken up again only for a standalone MR application, as no
    // other type can show the tag.
    Listen(false);
    if (m_CurrentAppType == APPType::MRStandalone) Listen(true);
}

void RecommendLinkItem::OnLinkButtonClick() {
    if (ZVEventCenter::IsTouchScrolling()) return;
    if (!m_CurrentRecommendLinkInfo) return;
    // The message is a copy in its own shared pointer, so a later Refresh with another link
    // doesn't change a jump already sent.
    RecommendLinksDisplayView::SendToIconFacade(RecommendLinkMediator::EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE,
                                                std::make_shared<RecommendJumpMessage>(m_CurrentRecommendLinkInfo->jumpMessage));
}

void RecommendLinkItem::RequestLinkTexture(const std::string& url) {
    if (url.empty()) {
        engine::Debug::Log("RequestLinkTexture, url is null or empty!");
        return;
    }
    engine::Debug::Log("RequestLinkTexture, url = " + url);
    m_Textures.RequestLink(url, [this](bool ok, const engine::Ref<engine::Texture2D>& texture) { OnResult_LinkTexture(ok, texture); });
}

void RecommendLinkItem::OnResult_LinkTexture(bool ok, const engine::Ref<engine::Texture2D>& texture) {
    // A retry takes the address of the link held now, which may differ from the one that failed if
    // Refresh ran in between.
    const std::string url = m_CurrentRecommendLinkInfo ? m_CurrentRecommendLinkInfo->linkTextureUrl : std::string();
    if (RecommendLinkTextures::ShowLinkOrRetry(ok, texture, linkImg, m_AvailableRequestLinkTextureCount, url))
        RequestLinkTexture(url);
}

void RecommendLinkItem::RequestSourceIconTexture(const std::string& url) {
    if (url.empty()) {
        engine::Debug::Log("RequestSourceIconTexture, url is null or empty!");
        return;
    }
    engine::Debug::Log("RequestSourceIconTexture, url = " + url);
    m_Textures.RequestSourceIcon(
        url, [this](bool ok, const engine::Ref<engine::Texture2D>& texture) { OnResult_SourceIconTexture(ok, texture); });
}

void RecommendLinkItem::OnResult_SourceIconTexture(bool ok, const engine::Ref<engine::Texture2D>& texture) {
    RecommendLinkTextures::ShowSourceIcon(ok, texture, sourceIconImg);
}

void RecommendLinkItem::RefreshTag() {
    bool show = false;
    // The tag stays hidden unless each step succeeds: a link of the right type, a running
    // FrameModule, its app list and an entry for the link's package.
    if (m_CurrentRecommendLinkInfo && m_CurrentAppType == APPType::MRStandalone && mvc::Facade::HasCore("FrameModule"))
        if (auto apps = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME))
            show = apps->GetAppInfo(m_CurrentRecommendLinkInfo->jumpMessage.unionLink, true) != nullptr;
    if (openMRAppTag) openMRAppTag->SetActive(show);
}

void RecommendLinkItem::Listen(bool on) {
    // Handlers are added and removed in pairs through this flag. Without a bus the flag keeps its
    // value, so a later call can try again.
    if (on == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    for (const char* name : {AppInfoProxy::Event_AppInfoProxy_OnNewAppInstalled, AppInfoProxy::Event_AppInfoProxy_OnAppUninstalled}) {
        if (on)
            bus->AddEventListener(name, EventCenter::Handler(this, &RecommendLinkItem::OnInstallChanged));
        else
            bus->RemoveEventListener(name, EventCenter::Handler(this, &RecommendLinkItem::OnInstallChanged));
    }
    m_Listening = on;
}

// The event's arguments aren't read: whichever application changed, the app list is asked again
// about this link's own.
void RecommendLinkItem::OnInstallChanged(const std::any&, const EventCenter::Args&) { RefreshTag(); }

}  // namespace dirudu
