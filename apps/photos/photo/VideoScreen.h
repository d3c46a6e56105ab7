#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class LaserRaycastTarget;
class VideoPlayerBase;

namespace photo {

// The video surface of a single-photo window's slot: the player's picture, a play and pause button,
// the progress slider and the time text. A file is opened without playing; once it is ready the screen
// shows its first picture paused, and the reticle over it offers what a click does.
class VideoScreen : public engine::Behaviour {
public:
    // The box a video's picture is fitted into.
    static constexpr float WIDTH = 960.0f;
    static constexpr float HEIGHT = 470.0f;
    // Where a ready video is shown paused, so a first picture stands on the screen.
    static constexpr float READY_SEEK_MS = 10.0f;

    // The engine's player component the application's player drives.
    engine::Ref<engine::Behaviour> m_MediaPlayer;
    engine::Ref<engine::RawImage> m_RawImage;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_TextTime;
    float m_Width = WIDTH;
    float m_Height = HEIGHT;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Another player than the factory's over the component.
    void SetVideoPlayer(std::shared_ptr<VideoPlayerBase> player);
    const std::shared_ptr<VideoPlayerBase>& VideoPlayer() const { return m_Player; }

    // Opens an absolute path or URL without playing.
    void OnOpenFile(const std::string& path);
    void OnClick();
    void OnPlay();
    void OnPause();
    bool GetPlayState() const { return m_IsPlay; }
    void SetLaser(const engine::Ref<LaserRaycastTarget>& laser) { m_Laser = laser; }
    const engine::Ref<LaserRaycastTarget>& Laser() const { return m_Laser; }
    void SetFirstSelected(bool value) { m_IsFirstSelected = value; }
    bool IsFirstSelected() const { return m_IsFirstSelected; }
    void SetBtnState(bool isBtn);
    void SetCanvasGroup(float value);

    // Milliseconds; -1 without a player or before the media is known.
    float GetDuration() const;
    float GetCurrentPosition() const;
    // The slider moved: seeks once the media's length is known.
    void OnValueChanged(float value);
    engine::Ref<engine::Texture> GetTexture() const;
    void SetImage();
    // Fits a picture of the size into the screen's box on the image's rectangle.
    void SetViewSize(float width, float height, const engine::Ref<engine::RawImage>& image);
    // The size a picture of the size takes in a box.
    static void FitSize(float width, float height, float boxWidth, float boxHeight, float& outWidth, float& outHeight);
    const engine::Ref<engine::RectTransform>& RectTrans() const { return m_RectTrans; }

private:
    void OnReadyToPlay();
    void OnFinishedPlaying();
    void Subscribe();

    std::shared_ptr<VideoPlayerBase> m_Player;
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<LaserRaycastTarget> m_Laser;
    bool m_IsPlay = false;
    bool m_IsFirstSelected = false;
    engine::EventToken m_ReadyToken{};
    engine::EventToken m_FinishedToken{};
    engine::EventToken m_SliderToken{};
};

}  // namespace photo
}  // namespace dirudu
