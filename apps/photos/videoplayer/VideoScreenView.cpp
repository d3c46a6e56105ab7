/*
 * Runs the playback page: it loads a video, keeps buttons, sliders and time text in step with the
 * player, and moves the screen between its normal place and full screen. Enter shows the entry
 * picture and zooms the screen in; OpenVideoFile loads the file, OnVideoReady starts it, and
 * OnFirstFrameReady replaces the picture with the video. Awake must have cached the screen's
 * normal scale and position first, because the entry move and the way out of full screen return to
 * them. m_FullScreenMode decides what the full-screen, back and HOME buttons do.
 */
#include "apps/photos/videoplayer/VideoScreenView.h"

#include <algorithm>
#include <cmath>

#include "apps/photos/player/BackButton.h"
#include "apps/photos/player/MediaPlayerFactory.h"
#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/VideoBrowsingViews.h"
#include "apps/photos/videoplayer/VideoInfoProxy.h"
#include "foundation/textures/SharedTexture.h"
#include "foundation/textures/TextureLoadMonitorInstruction.h"
#include "foundation/textures/TextureManager.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/timing/Ftimer.h"
#include "home/shell/HomeSlamMode.h"
#include "home/shell/wheel/WheelHome.h"
#include "mvc/Facade.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

constexpr float kHoverZ = -20.0f;
constexpr float kHoverDuration = 0.2f;
constexpr float kFullScreenDelay = 0.5f;
constexpr float kExitFullScreenDelay = 1.0f;
constexpr float kFullScreenTweenDuration = 1.0f;
const engine::Vector3 kFullScreenScale(1692.0f, 1692.0f, 1692.0f);
const engine::Vector3 kFullScreenPosition(0.0f, 394.0f, 1000.0f);

std::string TwoDigits(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Fractions are cut off and negative times count as zero. 3725.9 becomes 3725, with 1 hour, 3725 /
// 60 % 60 = 2 minutes and 5 seconds, giving "1:02:05"; 59.9 gives "00:59".
std::string FormatTime(float seconds) {
    const long total = std::max(0L, static_cast<long>(seconds));
    const long hours = total / 3600;
    const std::string minutesAndSeconds = TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
    // The hours lead once there are any, so a long video's time is not read as minutes alone.
    return hours > 0 ? std::to_string(hours) + ":" + minutesAndSeconds : minutesAndSeconds;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void GiveHoverLift(const engine::Ref<engine::SceneObject>& object) {
    if (!object) return;
    engine::Ref<MXTweenButton> button = object->GetComponent<MXTweenButton>();
    if (!button) return;
    tween::Tween lift = tween::LocalMoveZ(object->transform(), kHoverZ, kHoverDuration);
    // The tween is kept after it ends so that later hovers can use it again, and paused so that
    // making it does not move the button.
    lift.SetAutoKill(false).Pause();
    button->SetHoverTween(lift);
}

void ShowSprites(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Sprite>& normal,
                 const engine::Ref<engine::Sprite>& highlighted) {
    if (!button) return;
    if (engine::Ref<engine::Image> image = button->image()) image->SetSprite(normal);
    // The state is read, changed and written back, so its other sprites stay. Face and highlight
    // change together, or a hover would show the picture of the other mode.
    engine::SpriteState state = button->spriteState();
    state.highlightedSprite = highlighted;
    button->SetSpriteState(state);
}

}  // namespace

std::string VideoScreenView::FormatTimes(float positionSeconds, float durationSeconds) {
    return FormatTime(positionSeconds) + "/" + FormatTime(durationSeconds);
}

// A call before Start puts in a chosen player, as Start makes one only when none is set. Each call
// subscribes the handlers, so passing the same player twice would run them twice per event.
void VideoScreenView::SetVideoPlayer(std::shared_ptr<VideoPlayerBase> player) {
    m_VideoPlayer = std::move(player);
    Subscribe();
}

void VideoScreenView::Awake() {
    if (m_ScreenController) {
        if (engine::Ref<engine::Transform> movie = m_ScreenController->transform()->Find("MovieScreen"))
            m_MovieScreen = movie->sceneObject();
    }
    if (m_MovieScreen) {
        // CoEnter and ShowFullScreenLayout tween back to these values, so they must be read before
        // either moves the screen. With the template they are (1280, 720, 1) and the origin.
        m_CachedScreenLocalScale = m_MovieScreen->transform()->localScale();
        m_CachedScreenLocalPosition = m_MovieScreen->transform()->localPosition();
        if (engine::Ref<ARInteractiveItem> item = m_MovieScreen->GetComponent<ARInteractiveItem>()) {
            engine::Ref<VideoScreenView> self(this);
            item->OnClick.Subscribe([self] {
                if (self) self->OnClickPlayButton();
            });
        }
    }
    GiveHoverLift(m_PlayButton ? m_PlayButton->sceneObject() : engine::Ref<engine::SceneObject>());
    GiveHoverLift(m_VolumeButton);
    GiveHoverLift(m_FullScreenButton);
    GiveHoverLift(m_LikeButton ? m_LikeButton->sceneObject() : engine::Ref<engine::SceneObject>());
    GiveHoverLift(m_ContinueButton);
    SetActive(m_ContinueButton, false);
    SetActive(m_VolumePanel, false);
}

void VideoScreenView::Start() {
    if (!m_VideoPlayer) SetVideoPlayer(MediaPlayerFactory::Create(m_MediaPlayer));
}

void VideoScreenView::Subscribe() {
    if (!m_VideoPlayer) return;
    engine::Ref<VideoScreenView> self(this);
    m_VideoPlayer->OnVideoReady.Subscribe([self] {
        if (self) self->OnVideoReady();
    });
    m_VideoPlayer->OnFirstFrameReady.Subscribe([self] {
        if (self) self->OnFirstFrameReady();
    });
    m_VideoPlayer->OnVideoCompleted.Subscribe([self] {
        if (self) self->OnVideoCompleted();
    });
}

void VideoScreenView::Update() {
    // Comes before the early returns, so a long press of HOME leaves full screen even without a
    // player or a known duration.
    CheckButtonLongPress(ZVInput::GetButton(ControllerButton::HOME), engine::Time::deltaTime());
    if (!m_VideoPlayer) return;
    const float duration = m_VideoPlayer->GetDuration();
    // The negated test turns away NaN along with zero and negative durations, which would spoil
    // the division below.
    if (!(duration > 0.0f)) return;
    const float position = m_VideoPlayer->GetCurrentPosition();
    m_SetVideoSeekSliderValue = std::clamp(position / duration, 0.0f, 1.0f);
    // Set without notice, because a notifying change would call OnVideoSeekSlider and make the
    // player seek each frame. Player times are in milliseconds: 90000 of 360000 gives 0.25 and
    // "01:30/06:00".
    if (m_VideoSeekSlider) m_VideoSeekSlider->SetValueWithoutNotify(m_SetVideoSeekSliderValue);
    if (m_TimeRemainText) m_TimeRemainText->SetText(FormatTimes(position / 1000.0f, duration / 1000.0f));
}

void VideoScreenView::Enter(const std::string& videoFolder, std::function<void()> callback) {
    StartCoroutine(CoEnter(videoFolder, std::move(callback)));
}

// Folder and callback are taken by value, because the coroutine can go on after Enter has returned
// and the caller's string is gone.
engine::Routine VideoScreenView::CoEnter(std::string videoFolder, std::function<void()> callback) {
    // Back to the flat screen for the entry picture, whatever the last video used;
    // OnFirstFrameReady sets the type of the new one.
    if (m_ScreenController) m_ScreenController->SetScreenType(ScreenType::MovieNormal);
    // Copied before the wait, so that picture and category belong to the same video even if
    // videoInfo changes while the picture loads.
    const videoplayer::VideoInfo entry = videoInfo;
    if (const std::optional<std::string> path = VideoInfoProxy::ResolvePath(videoFolder, entry.hthumbnail, entry)) {
        TextureManager::Monitor monitor = TextureManager::LoadTexture(
            path->front() == '/' ? "file://" + *path : *path, TextureManager::DEFAULT_CACHE_POOL);
        co_await monitor;
        // A picture that cannot be loaded leaves the screen's last one.
        if (SharedTexture texture = monitor->Texture())
            if (m_ScreenController) m_ScreenController->SetTexture(texture.Get().As<engine::Texture>());
    }
    if (m_MovieScreen) {
        const engine::Ref<engine::Transform> screen = m_MovieScreen->transform();
        // The move starts from a world position and ends at the cached local one. A starting scale
        // of (3.84, 2.16) gives (2, 2, 1) here.
        screen->SetLocalScale(engine::Vector3(enterFromScale.x / 1.92f, enterFromScale.y / 1.08f, 1.0f));
        screen->SetPosition(enterFromPosition);
        tween::LocalMove(screen, m_CachedScreenLocalPosition, 0.5f);
        // The callback waits for the zoom to end, but the code after the tweens runs at once, so
        // the controls and related videos appear during the move.
        tween::Scale(screen, m_CachedScreenLocalScale, 0.5f).OnComplete([callback] {
            if (callback) callback();
        });
    } else if (callback) {
        callback();
    }
    SetActive(m_ControlButtonPanel, true);
    if (relatedVideosView) {
        relatedVideosView->videoCategory = entry.videoCategory;
        relatedVideosView->videoFolder = videoFolder;
        relatedVideosView->Enter();
    }
    m_FullScreenMode = false;
}

void VideoScreenView::OpenVideoFile(const videoplayer::VideoInfo& videoInfo, const std::string& videoFolder) {
    const ScreenType type = ReadScreenType(videoInfo.videoType);
    // Joined without a separator, so the slash has to come from one of the two: "/movies/" and
    // "a.mp4" give "/movies/a.mp4". A missing video path leaves the folder alone.
    const std::string path = videoFolder + videoInfo.videoPath.value_or("");
    engine::Debug::Log("video player: play video " + path + " with type " + ScreenTypeName(type) +
                       ", videoType = " + videoInfo.videoType.value_or(""));
    if (m_VideoPlayer) {
        // Set before Load, because OnFirstFrameReady reads the type when the new video's first
        // frame arrives.
        m_ScreenType = type;
        m_IsVideoCompleted = false;
        m_VideoPlayer->Load(path);
    }
    if (m_VideoDetailView) {
        m_VideoDetailView->videoInfo = videoInfo;
        m_VideoDetailView->videoFolder = videoFolder;
        m_VideoDetailView->Enter();
    }
    ChangeUIWhenPlay();
}

void VideoScreenView::Play() {
    if (!m_VideoPlayer) return;
    if (m_IsVideoCompleted) {
        m_IsVideoCompleted = false;
        m_VideoPlayer->SeekTo(0.0f);
    }
    m_VideoPlayer->Play();
    ChangeUIWhenPlay();
}

void VideoScreenView::Pause() {
    if (m_VideoPlayer) m_VideoPlayer->Pause();
    ShowSprites(m_PlayButton, m_PlayNormalSprite, m_PlayHighlightedSprite);
    SetActive(m_ContinueButton, true);
    if (m_ContinueButton && m_MovieScreen) {
        const engine::Ref<engine::Transform> screen = m_MovieScreen->transform();
        // Puts the button 0.01 units in front of the screen, against its forward direction, so
        // that the picture does not cover it. Worked out at each pause, since full screen moves
        // the screen.
        m_ContinueButton->transform()->SetPosition(screen->position() - screen->forward() * 0.01f);
    }
}

// Also runs when a paused video goes on, so the liked look lasts only until playback next starts
// through here.
void VideoScreenView::ChangeUIWhenPlay() {
    ShowSprites(m_PlayButton, m_PauseNormalSprite, m_PauseHighlightedSprite);
    SetActive(m_ContinueButton, false);
    LikeButtonEnter();
}

void VideoScreenView::OnClickPlayButton() {
    if (!m_VideoPlayer) return;
    if (m_VideoPlayer->IsPlaying())
        Pause();
    else
        Play();
}

void VideoScreenView::OnVideoSeekSlider() {
    if (!m_VideoPlayer || !m_VideoSeekSlider) return;
    const float value = m_VideoSeekSlider->value();
    m_VideoPlayer->SeekTo(value * m_VideoPlayer->GetDuration());
    const bool playing = m_VideoPlayer->IsPlaying();
    engine::Debug::Log("video player: seek slider " + std::to_string(value) + ", is video playing " +
                       (playing ? "True" : "False"));
    if (!playing) m_VideoPlayer->Play();
}

void VideoScreenView::OnVideoSliderDown() {
    if (!m_VideoPlayer) return;
    m_VideoPlayer->Pause();
    OnVideoSeekSlider();
}

void VideoScreenView::OnVideoSliderUp() {
    if (m_VideoPlayer) Play();
}

void VideoScreenView::OnClickLikeButton() {
    if (!m_LikeButton) return;
    if (engine::Ref<engine::Transform> particle = m_LikeButton->transform()->Find("Particle"))
        particle->sceneObject()->SetActive(true);
    m_LikeButton->SetSprite(m_LikePressedSprite);
}

void VideoScreenView::LikeButtonEnter() {
    if (!m_LikeButton) return;
    if (engine::Ref<engine::Transform> particle = m_LikeButton->transform()->Find("Particle"))
        particle->sceneObject()->SetActive(false);
    m_LikeButton->SetSprite(m_LikeNormalSprite);
}

// The panel's own active state decides the direction. On opening, the slider takes the player's
// volume, which also gives ChangeVolume the right value to count from.
void VideoScreenView::OnClickVolumeButton() {
    if (m_VolumePanel && m_VolumePanel->activeSelf()) {
        SetActive(m_VolumeButton, true);
        SetActive(m_VolumePanel, false);
        return;
    }
    SetActive(m_VolumeButton, false);
    SetActive(m_VolumePanel, true);
    if (m_VideoPlayer && m_AudioVolumeSlider) m_AudioVolumeSlider->SetValue(m_VideoPlayer->GetVolume());
}

void VideoScreenView::OnAudioVolumeSlider() {
    if (m_VideoPlayer && m_AudioVolumeSlider) m_VideoPlayer->SetVolume(m_AudioVolumeSlider->value());
}

void VideoScreenView::ChangeVolume(float step) {
    if (!m_VideoPlayer || !m_AudioVolumeSlider) return;
    // Clamped, so 0.95 plus 0.1 gives 1. The player is set directly and the slider without notice,
    // which keeps OnAudioVolumeSlider from setting the volume a second time.
    const float volume = std::clamp(m_AudioVolumeSlider->value() + step, 0.0f, 1.0f);
    m_VideoPlayer->SetVolume(volume);
    m_AudioVolumeSlider->SetValueWithoutNotify(volume);
}

void VideoScreenView::OnClickIncVolumeButton() { ChangeVolume(0.1f); }

void VideoScreenView::OnClickDecVolumeButton() { ChangeVolume(-0.1f); }

void VideoScreenView::OnClickFullScreenButton() {
    if (m_FullScreenMode)
        ExitFullScreen();
    else
        EnterFullScreen();
}

// In full screen a press only starts the way out. m_FullScreenMode turns false when the exit
// layout runs, and a press after that sends EVENT_ON_BACK.
void VideoScreenView::OnClickBackButton() {
    if (m_FullScreenMode) {
        ExitFullScreen();
        return;
    }
    if (mvc::Facade::HasCore("VideoPlayerModule")) mvc::Facade::GetInstance("VideoPlayerModule")->SendNotification("EVENT_ON_BACK");
}

void VideoScreenView::OnVideoReady() {
    engine::Debug::Log("video player: ***OnVideoReady***");
    Play();
}

void VideoScreenView::OnFirstFrameReady() {
    engine::Debug::Log("video player: ***OnFirstFrameReady***");
    if (!m_ScreenController) return;
    m_ScreenController->SetScreenType(m_ScreenType);
    if (m_VideoPlayer) m_ScreenController->SetTexture(m_VideoPlayer->GetVideoTexture());
}

void VideoScreenView::OnVideoCompleted() {
    engine::Debug::Log("video player: ***OnVideoCompleted***");
    Pause();
    m_IsVideoCompleted = true;
}

// One path serves both ways, so what is hidden on entry is shown again on exit. The screen takes a
// second to move, but the other parts and m_FullScreenMode change at once.
void VideoScreenView::ShowFullScreenLayout(bool fullScreen) {
    if (m_MovieScreen) {
        const engine::Ref<engine::Transform> screen = m_MovieScreen->transform();
        tween::Scale(screen, fullScreen ? kFullScreenScale : m_CachedScreenLocalScale, kFullScreenTweenDuration)
            .SetEase(tween::Ease::Linear);
        tween::LocalMove(screen, fullScreen ? kFullScreenPosition : m_CachedScreenLocalPosition, kFullScreenTweenDuration)
            .SetEase(tween::Ease::Linear);
    }
    SetActive(m_ControlButtonPanel, !fullScreen);
    if (m_BackButton) {
        if (fullScreen)
            m_BackButton->EnterFullScreen();
        else
            m_BackButton->ExitFullScreen();
    }
    if (widget)
        if (engine::Ref<engine::Transform> bar = widget->transform()->Find("WidgetBarUI/Canvas/WidgetBarPanel"))
            bar->sceneObject()->SetActive(!fullScreen);
    if (relatedVideosView) relatedVideosView->sceneObject()->SetActive(!fullScreen);
    if (m_VideoDetailView) m_VideoDetailView->sceneObject()->SetActive(!fullScreen);
    m_FullScreenMode = fullScreen;
}

// The tracking mode is changed first and the rest waits half a second, so RecenterWidget reads the
// head pose after that request. Until then m_FullScreenMode is still false.
void VideoScreenView::EnterFullScreen() {
    WheelHome::ChangeSlamMode(static_cast<int>(HomeSlamMode::TRACKING_0DOF), true);
    engine::Ref<VideoScreenView> self(this);
    Ftimer::AddEvent(FULL_SCREEN_EVENT, kFullScreenDelay, [self] {
        if (!self) return;
        self->RecenterWidget();
        self->ShowFullScreenLayout(true);
    });
}

// The screen is back about two seconds after the call: one second of delay, then one of tween.
// m_FullScreenMode stays true until the delay ends.
void VideoScreenView::ExitFullScreen() {
    WheelHome::ChangeSlamMode(static_cast<int>(HomeSlamMode::TRACKING_6DOF), true);
    engine::Ref<VideoScreenView> self(this);
    Ftimer::AddEvent(EXIT_FULL_SCREEN_EVENT, kExitFullScreenDelay, [self] {
        if (self) self->ShowFullScreenLayout(false);
    });
}

void VideoScreenView::RecenterWidget() {
    engine::Ref<engine::SceneObject> video = engine::SceneObject::Find("Widget_Video Player");
    engine::Ref<engine::Camera> head = engine::Camera::main();
    if (!video || !head) return;
    const engine::Ref<engine::Transform> eye = head->transform();
    const float distance = engine::Vector3::Distance(video->transform()->position(), eye->position());
    // Keeps the distance and changes the direction. With the eye at (0, 1.6, 0) looking along (0,
    // 0, 1) and the widget 2 away, it lands at (0, 1.6, 2). It then takes the head's full
    // rotation, tilt included.
    video->transform()->SetPosition(eye->position() + eye->forward() * distance);
    video->transform()->SetRotation(eye->rotation());
}

void VideoScreenView::CheckButtonLongPress(bool held, float deltaTime) {
    if (!held) {
        m_ButtonPressTimer = 0.0f;
        return;
    }
    m_ButtonPressTimer += deltaTime;
    // The lowest float ends the count for this press: adding frame times to about -3.4e38 does not
    // change it, so the limit is not reached again until a release puts the timer back to 0.
    if (m_ButtonPressTimer > BUTTON_LONG_PRESS_DURATION) {
        // Fires once per press.
        m_ButtonPressTimer = std::numeric_limits<float>::lowest();
        if (m_FullScreenMode) ExitFullScreen();
    }
}

}  // namespace dirudu
