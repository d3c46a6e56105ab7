/*
 * Plays a route's preview video on a borrowed player and fades its picture in and out. Start
 * registers the view with the mediator and takes a player by number; FadeIn marks the view busy,
 * starts the video and waits in a coroutine until it plays before raising the alpha. FadeOut and
 * Hide end that wait first, so a late start can't bring back a view that is being put away. The
 * idle flag ties it together: the mediator lends by it and LateUpdate copies frames only while it
 * is false.
 */
#include "apps/riding/routes/VideoViewItem.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/MediaPlayerItemMediator.h"
#include "apps/riding/routes/VideoViewItemMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "foundation/logging/ZVLogger.h"
#include "tween/UITweens.h"

namespace dirudu {

int VideoViewItem::s_PlayerItemIndex = 0;

namespace {

std::shared_ptr<VideoViewItemMediator> Views() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveMediator<VideoViewItemMediator>(VideoViewItemMediator::NAME) : nullptr;
}

bool OnHomePage() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    return common && common->CurrentProgressState() == ProgressState::HomePage;
}

}  // namespace

void VideoViewItem::Start() {
    std::shared_ptr<VideoViewItemMediator> views = Views();
    if (views) views->AddVideoViewItem(engine::Ref<VideoViewItem>(this));
    // Uses the group already on the object or adds one, so the fades have an alpha to drive.
    m_Group = GetComponent<engine::CanvasGroup>();
    if (!m_Group) m_Group = sceneObject()->AddComponent<engine::CanvasGroup>();
    m_Group->SetAlpha(0.0f);
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<MediaPlayerItemMediator> players =
        facade ? facade->RetrieveMediator<MediaPlayerItemMediator>(MediaPlayerItemMediator::NAME) : nullptr;
    if (players) m_PlayerItem = players->GetPlayer(s_PlayerItemIndex);
    // The number moves on even when no player was found, so later views keep their own numbers.
    ++s_PlayerItemIndex;
}

void VideoViewItem::OnDestroy() {
    // The fade's completion captures this view and must not run after it is gone.
    tweenAlpha.Kill();
    if (std::shared_ptr<VideoViewItemMediator> views = Views()) views->RemoveVideoViewItem(*this);
}

void VideoViewItem::LateUpdate() {
    // The player's texture is fetched anew each frame, so a texture the player replaces is picked
    // up.
    if (m_Display && m_PlayerItem && !m_IsIdle) m_Display->SetTexture(m_PlayerItem->GetTexture());
}

void VideoViewItem::StopFadeIn() {
    if (m_FadeIn.IsRunning()) StopCoroutine(m_FadeIn);
    m_FadeIn = {};
}

void VideoViewItem::FadeIn(const engine::Vector3& position, float pathItemHeigth, const std::string& videoUrl) {
    // Set before the video is ready, so GetIdleVideoView doesn't lend this view again during the
    // wait.
    m_IsIdle = false;
    // An earlier fade out may still be running; its completion would mark the view idle and stop
    // the player now being started.
    tweenAlpha.OnComplete(nullptr);
    SetPos(position, pathItemHeigth);
    if (videoUrl.empty() || !m_PlayerItem) {
        ZVLogger::Error("[bicycle] 不能现实预览图");
        if (videoUrl.empty()) ZVLogger::Error("[bicycle] url==null");
        if (!m_PlayerItem) ZVLogger::Error("[bicycle] PlayerItem==null");
        return;
    }
    // The callback may come after the view is destroyed, so it holds a reference that is tested
    // first.
    const engine::Ref<VideoViewItem> self(this);
    m_PlayerItem->PlayPreviewVideo(videoUrl, [self](const engine::Ref<engine::Texture>& texture) {
        if (self) self.Get()->SetIconWidth(texture);
    });
    StopFadeIn();
    m_FadeIn = StartCoroutine(FadeInRoutine());
}

engine::Routine VideoViewItem::FadeInRoutine() {
    while (!m_PlayerItem || !m_PlayerItem->IsPlaying() || m_PlayerItem->IsPlaybackStalled()) co_await engine::NextFrame{};
    // The wait is over, so StopFadeIn has nothing left to stop from here on.
    m_FadeIn = {};
    // The home page may have been left while the video was loading; then the picture isn't raised.
    if (!OnHomePage() || !m_Group) co_return;
    tweenAlpha.Kill();
    tweenAlpha = tween::Fade(m_Group, m_MixAlpha, m_FadeDuration).OnComplete([this] { tweenAlpha = {}; });
}

void VideoViewItem::FadeOut(std::function<void()> completion) {
    StopFadeIn();
    tweenAlpha.OnComplete(nullptr);
    if (!m_Group) return;
    tweenAlpha.Kill();
    // The view becomes idle only at the end of the fade, and before the caller's completion runs,
    // so that completion can already lend it again.
    tweenAlpha = tween::Fade(m_Group, 0.0f, m_FadeDuration).OnComplete([this, completion = std::move(completion)] {
        m_IsIdle = true;
        tweenAlpha = {};
        if (m_PlayerItem) m_PlayerItem->Stop();
        if (completion) completion();
    });
}

// Puts the view away at once; a running fade out is cut short and its completion isn't called.
void VideoViewItem::Hide() {
    if (tweenAlpha.IsActive()) {
        tweenAlpha.OnComplete(nullptr);
        tweenAlpha.Kill();
        ZVLogger::Info("[bicycle] kill tweenAlpha");
    }
    StopFadeIn();
    m_IsIdle = true;
    if (m_Group) m_Group->SetAlpha(0.0f);
}

void VideoViewItem::SetPos(const engine::Vector3& position, float pathItemHeigth) {
    (void)pathItemHeigth;
    transform()->SetPosition(position);
}

void VideoViewItem::SetIconWidth(const engine::Ref<engine::Texture>& texture) {
    if (!texture) {
        ZVLogger::Error("[bicycle] SetIconWidth texture ==null!");
        return;
    }
    // A zero height would divide by zero in the ratio below.
    if (!m_Display || texture->height() == 0) return;
    float s = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    // The scale is the longer side over the shorter: 1920 by 1080 and 1080 by 1920 both give about
    // 1.78.
    if (s < 1.0f) s = 1.0f / s;
    m_Display->transform()->SetLocalScale(engine::Vector3::one * s);
}

}  // namespace dirudu
