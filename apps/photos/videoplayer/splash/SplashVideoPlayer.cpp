/*
 * Drives one video from loading to its end and shows it on a screen scaled to the view. Awake
 * creates the underlying player and subscribes to it, so it must run before SetVideoUrl can load
 * anything. Once loaded, the video starts without a further call; the first frame then selects the
 * screen layout and hands over the texture. Each stage ends by raising the matching event for the
 * owner.
 */
#include "apps/photos/videoplayer/splash/SplashVideoPlayer.h"

#include <cmath>
#include <filesystem>

#include "apps/photos/player/MediaPlayerFactory.h"
#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/ScreenController.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"

namespace dirudu {

void SplashVideoPlayer::Awake() {
    // Registered by name because OnVideoReady schedules it through Invoke with that same string.
    RegisterInvokable("OnVideoCompleted", [this] { OnVideoCompleted(); });
    m_VideoPlayer = MediaPlayerFactory::Create(m_MediaPlayer);
    if (m_VideoPlayer) {
        m_VideoPlayer->OnVideoReady.Subscribe([this] { OnVideoReady(); });
        m_VideoPlayer->OnFirstFrameReady.Subscribe([this] { OnFirstFrameReady(); });
        m_VideoPlayer->OnVideoCompleted.Subscribe([this] { OnVideoCompleted(); });
    }
    if (m_NormalScreen) {
        // The view's height at the screen's distance, so the screen fills it.
        const float z = m_NormalScreen->position().z;
        // Dividing by 360 instead of 180 takes half the angle in radians. With 25 degrees and z =
        // 10 this is 10 * tan(12.5 degrees) * 2, about 4.43 high, and about 7.88 wide at 16:9.
        const float height = z * std::tan(m_CameraFov * engine::Mathf::PI / 360.0f) * 2.0f;
        m_NormalScreen->SetLocalScale(engine::Vector3(height * aspectRatio, height, 1.0f));
    }
}

void SplashVideoPlayer::OnDestroy() {
    if (m_VideoPlayer) m_VideoPlayer->Stop();
}

void SplashVideoPlayer::SetVideoUrl(const std::string& url) {
    engine::Debug::Log("[SplashVideoPlayer] start to load video:" + url);
    // Kept even without a player, and read again in OnFirstFrameReady, where the path decides the
    // layout.
    m_VideoPath = url;
    if (m_VideoPlayer)
        m_VideoPlayer->Load((std::filesystem::path(engine::Application::streamingAssetsPath()) / url).string());
}

void SplashVideoPlayer::PlayVideo() {
    if (m_VideoPlayer) m_VideoPlayer->Play();
}

void SplashVideoPlayer::OnVideoReady() {
    engine::Debug::Log("[SplashVideoPlayer] OnVideoReady");
    // When the video is skipped, completion is raised 0.1 seconds later instead of at once, so the
    // owner hears of the ready resource first and then goes through the usual end.
    if (engine::Application::platform() != engine::RuntimePlatform::WindowsEditor || m_PlayOpeningVideoInEditor)
        PlayVideo();
    else
        Invoke("OnVideoCompleted", 0.1f);
    OnVideoResourceReady.Invoke();
}

void SplashVideoPlayer::OnFirstFrameReady() {
    engine::Debug::Log("[SplashVideoPlayer] OnFirstFrameReady");
    if (m_ScreenController) {
        // The layout comes from the path alone: "intro_3dLR.mp4" is shown side by side, while
        // "intro_3dlr.mp4" is flat because the search is case-sensitive.
        m_ScreenController->SetScreenType(m_VideoPath.find("3dLR") != std::string::npos ? ScreenType::MovieLeftRight3D
                                                                                          : ScreenType::MovieNormal);
        if (m_VideoPlayer) m_ScreenController->SetTexture(m_VideoPlayer->GetVideoTexture());
    }
    OnVideoFrameReady.Invoke();
}

void SplashVideoPlayer::OnVideoCompleted() {
    engine::Debug::Log("[SplashVideoPlayer] OnVideoCompleted");
    OnVideoEnd.Invoke();
}

}  // namespace dirudu
