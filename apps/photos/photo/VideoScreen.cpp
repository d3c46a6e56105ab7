/*
 * Shows a video player's picture and links it with a play button, a progress slider and a time
 * text. Events from the player and the widgets change the state, while Update polls the player for
 * texture, length and position. m_IsPlay holds what was last asked for, not what the player
 * reports, so a play requested before the file is ready is carried out by OnReadyToPlay. Awake
 * makes a player only if SetVideoPlayer has not supplied one.
 */
#include "apps/photos/photo/VideoScreen.h"

#include <algorithm>

#include "apps/photos/player/MediaPlayerFactory.h"
#include "apps/photos/player/VideoPlayerBase.h"
#include "engine/app/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "framework/time/TimeUtility.h"
#include "sdk/input/laser/LaserRaycastTarget.h"

namespace dirudu::photo {

void VideoScreen::Awake() {
    if (!m_Player) SetVideoPlayer(MediaPlayerFactory::Create(m_MediaPlayer));
    if (m_Slider) {
        m_Slider->onValueChanged().RemoveAllListeners();
        engine::Ref<VideoScreen> self(this);
        m_SliderToken = m_Slider->onValueChanged().AddListener([self](float value) {
            if (self) self->OnValueChanged(value);
        });
    }
}

void VideoScreen::Start() {
    if (!m_Button) return;
    m_Button->onClick().RemoveAllListeners();
    engine::Ref<VideoScreen> self(this);
    m_Button->onClick().AddListener([self] {
        if (self) self->OnClick();
    });
}

// The player is shared and can outlive the screen, so its two subscriptions are ended here.
void VideoScreen::OnDestroy() {
    if (m_Player) {
        m_Player->OnVideoReady.Unsubscribe(m_ReadyToken);
        m_Player->OnVideoCompleted.Unsubscribe(m_FinishedToken);
    }
}

// The tokens belong to the player that issued them, so the old one is unsubscribed before m_Player
// changes; otherwise its events would still reach this screen. A null player is accepted:
// Subscribe then does nothing and the getters answer -1 or an empty texture.
void VideoScreen::SetVideoPlayer(std::shared_ptr<VideoPlayerBase> player) {
    if (m_Player) {
        m_Player->OnVideoReady.Unsubscribe(m_ReadyToken);
        m_Player->OnVideoCompleted.Unsubscribe(m_FinishedToken);
    }
    m_Player = std::move(player);
    Subscribe();
}

void VideoScreen::Subscribe() {
    if (!m_Player) return;
    engine::Ref<VideoScreen> self(this);
    m_ReadyToken = m_Player->OnVideoReady.Subscribe([self] {
        if (self) self->OnReadyToPlay();
    });
    m_FinishedToken = m_Player->OnVideoCompleted.Subscribe([self] {
        if (self) self->OnFinishedPlaying();
    });
}

void VideoScreen::Update() {
    // The player makes its picture's texture once the file is open.
    if (m_RawImage && m_Player) {
        const engine::Ref<engine::Texture> texture = GetTexture();
        if (texture && texture != m_RawImage->texture()) SetImage();
    }
    const float duration = GetDuration();
    // Written as a negation so that NaN is turned away along with zero and the -1 of a missing
    // player.
    if (!(duration > 0.0f)) return;
    const float position = GetCurrentPosition();
    if (m_TextTime) m_TextTime->SetText(TimeUtility::TimeToString(static_cast<int>(position / 1000.0f)));
    // No notification, because OnValueChanged would answer each progress update with a seek. At
    // 30000 of 120000 ms the text gets 30 seconds and the slider 0.25.
    if (m_Slider) m_Slider->SetValueWithoutNotify(std::clamp(position / duration, 0.0f, 1.0f));
}

void VideoScreen::OnOpenFile(const std::string& path) {
    if (m_Player) m_Player->Load(path);
}

void VideoScreen::OnClick() {
    if (m_IsPlay)
        OnPause();
    else
        OnPlay();
}

void VideoScreen::OnPlay() {
    if (m_Player) m_Player->Play();
    m_IsPlay = true;
    // The target type names what the next click does, hence Pause while playing.
    if (m_Laser) m_Laser->targetType = LaserRaycastTarget::TargetTypeEnum::Pause;
}

void VideoScreen::OnPause() {
    if (m_Player) m_Player->Pause();
    m_IsPlay = false;
    if (m_Laser) m_Laser->targetType = LaserRaycastTarget::TargetTypeEnum::Play;
}

void VideoScreen::SetBtnState(bool isBtn) {
    if (m_Button) m_Button->SetInteractable(isBtn);
}

void VideoScreen::SetCanvasGroup(float value) {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(value);
}

float VideoScreen::GetDuration() const { return m_Player ? m_Player->GetDuration() : -1.0f; }

float VideoScreen::GetCurrentPosition() const { return m_Player ? m_Player->GetCurrentPosition() : -1.0f; }

void VideoScreen::OnValueChanged(float value) {
    // Without the media's length a position means nothing yet.
    const float duration = GetDuration();
    if (!m_Player || !(duration > 0.0f)) return;
    m_Player->SeekTo(duration * value);
}

engine::Ref<engine::Texture> VideoScreen::GetTexture() const {
    return m_Player ? m_Player->GetVideoTexture() : engine::Ref<engine::Texture>();
}

void VideoScreen::SetImage() {
    if (!m_RawImage) return;
    m_RawImage->sceneObject()->SetActive(true);
    m_RawImage->SetTexture(GetTexture());
}

// Keeps the aspect ratio and never enlarges. In a 960 x 470 box, 640 x 360 stays as it is; 400 x
// 940 is only too high and becomes 200 x 470; 1920 x 800 is fitted to the width as 960 x 400.
void VideoScreen::FitSize(float width, float height, float boxWidth, float boxHeight, float& outWidth, float& outHeight) {
    if (width <= boxWidth && height <= boxHeight) {
        outWidth = width;
        outHeight = height;
    } else if (width <= boxWidth) {
        outWidth = boxHeight / height * width;
        outHeight = boxHeight;
    } else {
        const float fitted = boxWidth / width * height;
        if (fitted <= boxHeight) {
            outWidth = boxWidth;
            outHeight = fitted;
        } else {
            // Fitting the width was not enough: 1920 x 1080 gives 960 x 540, so both sides shrink
            // again by 470 / 540, to about 836 x 470.
            outWidth = boxWidth * boxHeight / fitted;
            outHeight = boxHeight;
        }
    }
}

void VideoScreen::SetViewSize(float width, float height, const engine::Ref<engine::RawImage>& image) {
    if (!image || !(width > 0.0f) || !(height > 0.0f)) return;
    float w = 0.0f, h = 0.0f;
    FitSize(width, height, m_Width, m_Height, w, h);
    m_RectTrans = image->GetComponent<engine::RectTransform>();
    if (!m_RectTrans) return;
    m_RectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    m_RectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

void VideoScreen::OnReadyToPlay() {
    engine::Debug::Log("[OnMediaPlayerEvent] ReadyToPlay");
    // A first picture shows, and the reticle offers to play; a play asked for while the file was still
    // opening goes on from there.
    if (m_Player) {
        m_Player->SeekTo(READY_SEEK_MS);
        if (m_Player->GetVideoWidth() > 0 && m_Player->GetVideoHeight() > 0)
            SetViewSize(static_cast<float>(m_Player->GetVideoWidth()), static_cast<float>(m_Player->GetVideoHeight()), m_RawImage);
    }
    // OnPlay and OnPause are called even though m_IsPlay already has that value, since the player
    // and the laser target still have to be brought in line with it.
    if (m_IsPlay)
        OnPlay();
    else
        OnPause();
}

void VideoScreen::OnFinishedPlaying() {
    engine::Debug::Log("[OnMediaPlayerEvent] FinishedPlaying");
}

}  // namespace dirudu::photo
