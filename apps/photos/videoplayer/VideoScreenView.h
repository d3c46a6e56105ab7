#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "apps/photos/videoplayer/ScreenController.h"
#include "apps/photos/videoplayer/VideoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace dirudu {

class BackButton;
class RelatedVideosView;
class VideoDetailView;
class VideoPlayerBase;

// The local video player's screen and its control bar: play and pause, seeking, volume, like,
// full screen with head tracking at zero degrees of freedom, and the back control.
class VideoScreenView : public engine::Behaviour {
public:
    static constexpr float BUTTON_LONG_PRESS_DURATION = 1.2f;
    static constexpr const char* FULL_SCREEN_EVENT = "FullScreen";
    static constexpr const char* EXIT_FULL_SCREEN_EVENT = "ExitFullScreen";

    engine::Ref<engine::SceneObject> widget;
    engine::Ref<ScreenController> m_ScreenController;
    engine::Ref<engine::SceneObject> m_ControlButtonPanel;
    engine::Ref<engine::VideoPlayer> m_MediaPlayer;
    engine::Ref<engine::Slider> m_VideoSeekSlider;
    engine::Ref<engine::Button> m_PlayButton;
    engine::Ref<engine::Sprite> m_PlayNormalSprite;
    engine::Ref<engine::Sprite> m_PlayHighlightedSprite;
    engine::Ref<engine::Sprite> m_PauseNormalSprite;
    engine::Ref<engine::Sprite> m_PauseHighlightedSprite;
    engine::Ref<engine::SceneObject> m_VolumeButton;
    engine::Ref<engine::Slider> m_AudioVolumeSlider;
    engine::Ref<engine::SceneObject> m_VolumePanel;
    engine::Ref<engine::Text> m_TimeRemainText;
    engine::Ref<engine::SceneObject> m_ContinueButton;
    engine::Ref<BackButton> m_BackButton;
    engine::Ref<VideoDetailView> m_VideoDetailView;
    engine::Ref<RelatedVideosView> relatedVideosView;
    engine::Ref<engine::SceneObject> m_FullScreenButton;
    engine::Ref<engine::Image> m_LikeButton;
    engine::Ref<engine::Sprite> m_LikePressedSprite;
    engine::Ref<engine::Sprite> m_LikeNormalSprite;
    // The entry being opened, and the clicked thumbnail's size and place the screen grows from.
    videoplayer::VideoInfo videoInfo;
    engine::Vector2 enterFromScale{1.92f, 1.08f};
    engine::Vector3 enterFromPosition;

    const std::shared_ptr<VideoPlayerBase>& VideoPlayer() const { return m_VideoPlayer; }
    // Another player than the factory's for the page's component.
    void SetVideoPlayer(std::shared_ptr<VideoPlayerBase> player);
    const engine::Ref<engine::SceneObject>& movieScreen() const { return m_MovieScreen; }
    bool fullScreenMode() const { return m_FullScreenMode; }
    ScreenType screenType() const { return m_ScreenType; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The opening: the thumbnail's picture on the screen growing from the thumbnail to its
    // place; the callback runs when it is there.
    void Enter(const std::string& videoFolder, std::function<void()> callback);
    void Exit() { Pause(); }
    // Opens the entry's video under the video folder; it plays once it is ready.
    void OpenVideoFile(const videoplayer::VideoInfo& videoInfo, const std::string& videoFolder);
    void Play();
    void Pause();
    void ChangeUIWhenPlay();

    void OnClickPlayButton();
    void OnVideoSeekSlider();
    void OnVideoSliderDown();
    void OnVideoSliderUp();
    void OnClickLikeButton();
    void LikeButtonEnter();
    void OnClickVolumeButton();
    void OnAudioVolumeSlider();
    void OnClickIncVolumeButton();
    void OnClickDecVolumeButton();
    void OnClickFullScreenButton();
    void OnClickBackButton();

    void EnterFullScreen();
    void ExitFullScreen();
    void RecenterWidget();
    // One frame of the home button's long press: held or not, and the frame's length.
    void CheckButtonLongPress(bool held, float deltaTime);

    // "mm:ss/mm:ss", from an hour on "h:mm:ss".
    static std::string FormatTimes(float positionSeconds, float durationSeconds);

private:
    engine::Routine CoEnter(std::string videoFolder, std::function<void()> callback);
    void Subscribe();
    void OnVideoReady();
    void OnFirstFrameReady();
    void OnVideoCompleted();
    void ShowFullScreenLayout(bool fullScreen);
    void ChangeVolume(float step);

    std::shared_ptr<VideoPlayerBase> m_VideoPlayer;
    engine::Ref<engine::SceneObject> m_MovieScreen;
    float m_SetVideoSeekSliderValue = 0.0f;
    engine::Vector3 m_CachedScreenLocalPosition;
    engine::Vector3 m_CachedScreenLocalScale{1.0f, 1.0f, 1.0f};
    bool m_FullScreenMode = false;
    bool m_IsVideoCompleted = false;
    ScreenType m_ScreenType = ScreenType::MovieNormal;
    float m_ButtonPressTimer = 0.0f;
};

}  // namespace dirudu
