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

// A page's player without the screen view: the page's video component through the factory, one
// screen, a seek slider that follows the position and a volume slider. The file is found under the
// phone's resource folder. Main thread.
class VideoController : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> m_MediaPlayer;
    engine::Ref<ScreenController> m_ScreenController;
    engine::Ref<engine::Slider> m_VideoSeekSlider;
    engine::Ref<engine::Slider> m_AudioVolumeSlider;
    // Below the resource folder.
    std::string m_VideoPath;

    // The resource folder and m_VideoPath as one path, on a normal screen.
    void OnOpenVideoFile();
    void OnPlayButton();
    void OnPauseButton();
    // To the seek slider's share of the duration.
    void OnVideoSeekSlider();
    void OnVideoSliderDown();
    void OnVideoSliderUp();
    void OnAudioVolumeSlider();

    const std::shared_ptr<VideoPlayerBase>& Player() const { return m_Player; }
    static std::string VideoFilePath(const std::string& videoPath);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SeekToSlider();

    std::shared_ptr<VideoPlayerBase> m_Player;
    engine::EventToken m_ReadyToken = 0, m_FirstFrameToken = 0, m_CompletedToken = 0;
};

}  // namespace dirudu
