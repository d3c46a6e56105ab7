/*
 * Shows a video's picture in a list and turns pointer events into a detail panel or playback.
 * Binding asks the shared proxy for the video's details; their arrival leads to the picture's url,
 * a download and finally a new texture on the icon. Both replies come back with the id they were
 * asked for and are dropped if the item is bound to another video by then. The hover flag gates
 * the trigger check made each frame, and clicks end in the play view held by YoutubeManager.
 */
#include "apps/media/online/YoutubeItem.h"

#include <exception>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeHoverHandleRoot.h"
#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/online/YoutubePlayView.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/http/TextureDownloader.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

YoutubeItem::YoutubeItem() = default;
YoutubeItem::~YoutubeItem() = default;

void YoutubeItem::Start() {
    TakeOrigin();
    engine::Ref<YoutubeItem> self(this);
    // The three buttons share one handler, so a press on whichever is present opens the video.
    for (const engine::Ref<MXTweenButton>& button : {m_ClickBtn, m_ItemClickBtn, m_IconClickBtn})
        m_Subscriptions.Add(button, &MXTweenButton::OnClick, [self] {
            if (self) self->OnClick();
        });
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnHover, [self] {
        if (self) self->OnHover();
    });
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnOut, [self] {
        if (self) self->OnOut();
    });
}

void YoutubeItem::OnDestroy() {
    m_Subscriptions.Clear();
    m_Downloader.reset();
    // The downloaded texture belongs to the item and goes with it. The template's texture is only
    // referenced, so it is left alone.
    if (m_TmpTexture) engine::Object::Destroy(m_TmpTexture);
    m_TmpTexture = nullptr;
}

// The template sets the picture after the item is added: taken before the first binding.
void YoutubeItem::TakeOrigin() {
    // Without an icon the flag stays unset and a later call tries again. Once set, a downloaded
    // picture can't be taken for the template's.
    if (m_OriginTaken || !m_ItemIcon) return;
    m_OriginTexture = m_ItemIcon->texture();
    m_OriginTaken = true;
}

void YoutubeItem::SetYoutubeSearchItem(const YoutubeSearchItems& item) {
    TakeOrigin();
    sceneObject()->SetActive(true);
    // The item and the flag are set before the request, so a reply delivered within the call
    // already passes the id check.
    m_YoutubeSearchItem = item;
    m_IsBound = true;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    engine::Ref<YoutubeItem> self(this);
    const std::string videoId = item.id.videoId;
    proxy->GetYoutubeVideoInfo(videoId, [self, videoId] {
        // Details of a video the item no longer shows.
        if (self && self->m_IsBound && self->m_YoutubeSearchItem.id.videoId == videoId) self->GetVideoInfo();
    });
}

void YoutubeItem::GetVideoInfo() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_IsBound) return;
    // The callback brings no data, so the details are looked up by id. A missing entry or an empty
    // list leaves the picture as it is.
    const auto details = proxy->YoutubeVideoInfoDic.find(m_YoutubeSearchItem.id.videoId);
    if (details == proxy->YoutubeVideoInfoDic.end() || details->second.items.empty()) return;
    RequestItemIconTexture(YoutubeVideoPicture(details->second.items.front().snippet.thumbnails));
}

void YoutubeItem::RequestItemIconTexture(const std::string& url) {
    if (url.empty()) {
        ZVLogger::Error("YoutubeItem, url is null or empty!");
        return;
    }
    ZVLogger::Info("YoutubeItem, url = " + url);
    try {
        m_Downloader = std::make_unique<TextureDownloader>(url);
        engine::Ref<YoutubeItem> self(this);
        // The id is copied now, because the item may be bound to another video when the download
        // ends.
        const std::string videoId = m_YoutubeSearchItem.id.videoId;
        m_Downloader->DownloadImages(
            [self, videoId](bool ok, const engine::Ref<engine::Texture2D>& texture) {
                // With the item gone nobody would take over the texture, so it is destroyed here.
                if (self)
                    self->OnResult_ItemIconTexture(videoId, ok, texture);
                else if (texture)
                    engine::Object::Destroy(texture);
            },
            -1.0f);
    } catch (const std::exception&) {
        ZVLogger::Error("YoutubeItem, TextureDownloader is error!");
    }
}

// Takes over the texture on every path: it is either kept in m_TmpTexture or destroyed.
void YoutubeItem::OnResult_ItemIconTexture(const std::string& videoId, bool success, const engine::Ref<engine::Texture2D>& texture) {
    // The item shows another video by now: this picture is no one's.
    if (!m_IsBound || m_YoutubeSearchItem.id.videoId != videoId) {
        if (texture) engine::Object::Destroy(texture);
        return;
    }
    if (!success || !texture || !m_ItemIcon) {
        engine::Debug::LogError("[YoutubeItem] Request link texture failed!");
        if (texture) engine::Object::Destroy(texture);
        return;
    }
    // One downloaded texture is kept at a time, so the previous one is released before its
    // replacement is stored.
    if (m_TmpTexture) engine::Object::Destroy(m_TmpTexture);
    m_TmpTexture = texture;
    m_ItemIcon->SetTexture(texture);
}

void YoutubeItem::Recover() {
    TakeOrigin();
    if (m_ItemIcon && m_OriginTexture) m_ItemIcon->SetTexture(m_OriginTexture);
}

void YoutubeItem::OnHover() {
    m_IsHover = true;
    if (m_IsBound && m_HoverHandle) m_HoverHandle->SetYoutubeSearchItem(transform(), m_YoutubeSearchItem);
}

void YoutubeItem::OnOut() {
    m_IsHover = false;
    if (m_HoverHandle) m_HoverHandle->OnOut();
}

void YoutubeItem::Update() {
    // A trigger released at the end of a scroll must not open a video, and neither must one
    // released over another part of the item: the ray has to hit the icon's own object.
    if (!m_IsHover || ZVEventCenter::IsTouchScrolling() || !m_IsBound || !m_ItemIcon) return;
    if (!ZVInput::GetButtonUp(ControllerButton::TRIGGER)) return;
    if (ZVEventCenter::GetCurrentRaycastTarget() == m_ItemIcon->sceneObject()) OnClick();
}

void YoutubeItem::OnClick() {
    if (ZVEventCenter::IsTouchScrolling() || !m_IsBound) return;
    if (!IsPlayView) {
        // IsMainView is set by a category button and unset by a typed search, so only a category's
        // grid drops the search text here.
        if (YoutubeManager::IsMainView) YoutubeManager::PlaySearchInputStr.clear();
        const engine::Ref<YoutubeMainView>& main = YoutubeManager::YoutubeMainView();
        YoutubeManager::CreateYoutubePlayView(main ? main->transform() : engine::Ref<engine::Transform>());
        // The main view is hidden only once the play view exists; if none was created, the list
        // stays visible.
        if (!YoutubeManager::YoutubePlayView()) return;
        if (main) main->sceneObject()->SetActive(false);
    }
    if (const engine::Ref<YoutubePlayView>& view = YoutubeManager::YoutubePlayView()) view->SetYoutubeVideoItem(m_YoutubeSearchItem);
}

}  // namespace dirudu
