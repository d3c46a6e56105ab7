#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ScreenController;
class VideoPlayerBase;

// Plays a video of the streaming assets on a flat screen that fills the view, flat or side by
// side in 3D, and tells its owner when it is loaded, shows its first picture and ends.
class SplashVideoPlayer : public engine::Behaviour {
public:
    engine::Event<> OnVideoEnd;
    engine::Event<> OnVideoFrameReady;
    engine::Event<> OnVideoResourceReady;

    engine::Ref<ScreenController> m_ScreenController;
    engine::Ref<engine::VideoPlayer> m_MediaPlayer;
    // In the editor on Windows the video is skipped unless this is set.
    bool m_PlayOpeningVideoInEditor = false;
    engine::Ref<engine::Transform> m_NormalScreen;
    // The vertical field of view the screen is sized for, in degrees.
    float m_CameraFov = 25.0f;
    float aspectRatio = 1.7777778f;

    const std::shared_ptr<VideoPlayerBase>& VideoPlayer() const { return m_VideoPlayer; }
    const std::string& videoPath() const { return m_VideoPath; }

    void Awake() override;
    void OnDestroy() override;

    // Loads the video at this path under the streaming assets.
    void SetVideoUrl(const std::string& url);
    void PlayVideo();

private:
    void OnVideoReady();
    void OnFirstFrameReady();
    void OnVideoCompleted();

    std::string m_VideoPath;
    std::shared_ptr<VideoPlayerBase> m_VideoPlayer;
};

}  // namespace dirudu
