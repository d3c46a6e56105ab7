/*
 * Connects a player's events to its own playback and to a screen. Init subscribes the handlers,
 * and LoadVideo then starts the chain: ready leads to Play, and the first frame hands the texture
 * to the screen.
 */
#include "apps/photos/videoplayer/VideoPlayerController.h"

#include <utility>

#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/ScreenController.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void VideoPlayerController::Init(std::shared_ptr<VideoPlayerBase> videoplayer, engine::Ref<ScreenController> screencontroller) {
    // A second pass would subscribe the handlers twice. The flag is set even when the player is
    // null, so that call counts as well.
    if (m_IsInited) return;
    m_IsInited = true;
    m_VideoPlayer = std::move(videoplayer);
    m_ScreenController = std::move(screencontroller);
    if (!m_VideoPlayer) return;
    // The handlers are stored in the player's own events; capturing the shared pointer there would
    // make the player keep itself alive.
    VideoPlayerBase* player = m_VideoPlayer.get();
    engine::Ref<ScreenController> screen = m_ScreenController;
    player->OnVideoReady.Subscribe([player] {
        ZVLogger::Info("***OnVideoReady***");
        player->Play();
    });
    player->OnFirstFrameReady.Subscribe([player, screen] {
        ZVLogger::Info("***OnFirstFrameReady***");
        if (screen) screen->SetTexture(player->GetVideoTexture());
    });
    player->OnVideoCompleted.Subscribe([] { ZVLogger::Info("***OnVideoCompleted***"); });
}

void VideoPlayerController::LoadVideo(const videoplayer::VideoInfo& video) {
    if (m_ScreenController) m_ScreenController->SetScreenType(std::string_view(video.videoType.value_or("")));
    if (m_VideoPlayer) m_VideoPlayer->Load(video.videoPath.value_or(""));
}

}  // namespace dirudu
