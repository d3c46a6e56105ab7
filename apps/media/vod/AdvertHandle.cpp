/*
 * Runs an advert through a media player of its own and reports back to the film window when it is
 * over. OpenFile loads the address, player events mark it ready, and StartAd restores the layer's
 * scale, resets the countdown and starts playback. Update then counts down playback time until the
 * skip button replaces the countdown, and moves the progress slider. The skip button, the player's
 * finished event and the offline check in Update all end in OnSkip, which hides the layer, pauses
 * the player and calls the window's own OnSkip.
 */
#include "apps/media/vod/AdvertHandle.h"

#include <algorithm>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/vod/VodWindowView.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void ShowButton(const engine::Ref<MXTweenButton>& button, bool show) {
    if (button) button->sceneObject()->SetActive(show);
}

}  // namespace

AdvertHandle::AdvertHandle() = default;
AdvertHandle::~AdvertHandle() = default;

// Both Start and OpenFile call this, so an advert opened before the first Start already has its
// player events connected. The flag keeps a second call from subscribing the handlers twice.
void AdvertHandle::Wire() {
    if (m_Wired) return;
    m_Wired = true;
    engine::Ref<AdvertHandle> self(this);
    // An advert ends: its end hands back to the film.
    if (m_MediaPlayer) m_MediaPlayer->SetLooping(false);
    m_Subscriptions.Add(m_MediaPlayer, &LiveMediaPlayer::Events, [self](LiveMediaEvent event, engine::VideoError) {
        if (self) self->OnMediaPlayerEvent(event);
    });
    auto click = [this](const engine::Ref<MXTweenButton>& button, std::function<void()> handler) {
        m_Subscriptions.Add(button, &MXTweenButton::OnClick, std::move(handler));
    };
    click(m_PauseBtn, [self] {
        if (self) self->OnPause();
    });
    click(m_PlayBtn, [self] {
        if (self) self->OnPlay();
    });
    click(m_MoveBtn, [self] {
        if (self && self->m_VodWindowView) self->m_VodWindowView->OnAdMove();
    });
    click(m_TheatherBtn, [self] {
        if (!self) return;
        if (self->m_VodWindowView) self->m_VodWindowView->OnTheatherMode();
        self->SetTheatherBtnState(false);
    });
    click(m_ExitTheatherBtn, [self] {
        if (!self) return;
        self->SetTheatherBtnState(true);
        if (self->m_VodWindowView) self->m_VodWindowView->OnExitTheatherBtn();
    });
    click(m_SkipBtn, [self] {
        if (self) self->OnSkip();
    });
    for (const engine::Ref<ARInteractiveItem>& item : {m_MoveInter, m_LayoutInter})
        m_Subscriptions.Add(item, &ARInteractiveItem::OnHover, [self] {
            if (self) Show(self->m_CollectRootObj, true);
        });
    // Hovering m_MoveInter or m_LayoutInter shows the collect root, while leaving is listened for
    // on m_MoveInter alone.
    m_Subscriptions.Add(m_MoveInter, &ARInteractiveItem::OnOut, [self] {
        if (self) Show(self->m_CollectRootObj, false);
    });
}

void AdvertHandle::Start() {
    Wire();
    // The template's scale has to be read before the layer is scaled to zero, because StartAd
    // restores this value to make the layer visible.
    m_Scale = transform()->localScale();
    ScaleLayer(engine::Vector3::zero);
    // The operation board starts at zero so that the hover tween grows it from nothing to full
    // size.
    if (m_OperationBoardObj) m_OperationBoardObj->transform()->SetLocalScale(engine::Vector3::zero);
    SetTheatherBtnState(true);
}

void AdvertHandle::OnDestroy() {
    m_Tween.Kill();
    m_Subscriptions.Clear();
    m_Picture.Release();
}

void AdvertHandle::ScaleLayer(const engine::Vector3& scale) { transform()->SetLocalScale(scale); }

// Readiness is cleared before the new media opens, so the countdown and the two state queries wait
// for the new advert's own events. The address is kept because the error handler reopens it.
void AdvertHandle::OpenFile(const std::string& url) {
    Wire();
    IsReadyPlay = false;
    m_Url = url;
    if (m_MediaPlayer) m_MediaPlayer->OpenMedia(url, false);
}

void AdvertHandle::StartAd(const VodInfoItem& infoItem) {
    ScaleLayer(m_Scale);
    // Hides the skip button and shows the film root until the countdown reaches zero.
    SetObjState(false);
    m_VodInfoItem = infoItem;
    SetCopyrightProtection();
    m_CountDown = CountDownSeconds;
    m_IsStart = true;
    if (m_TimeText) m_TimeText->SetText(std::to_string(static_cast<int>(m_CountDown)));
    // Without control of the player nothing is started here and m_IsPlaying keeps its value; the
    // countdown needs that flag, which OnPlay also sets.
    if (m_MediaPlayer && m_MediaPlayer->HasControl()) {
        SetPlayBtnState(true);
        m_MediaPlayer->Play();
        m_IsPlaying = true;
    }
    RequestFilmIcon();
}

void AdvertHandle::OnSkip() {
    ScaleLayer(engine::Vector3::zero);
    // Both flags are cleared before the window is told, so Update's countdown is already off when
    // the film takes over.
    m_IsPlaying = false;
    m_IsStart = false;
    if (m_MediaPlayer) m_MediaPlayer->Pause();
    if (m_VodWindowView) m_VodWindowView->OnSkip();
}

void AdvertHandle::OnPlay() {
    m_IsPlaying = true;
    SetPlayBtnState(true);
    if (m_MediaPlayer) m_MediaPlayer->Play();
}

void AdvertHandle::OnPause() {
    m_IsPlaying = false;
    SetPlayBtnState(false);
    if (m_MediaPlayer) m_MediaPlayer->Pause();
}

// False until the player has reported ready, as is GetIsPause; a caller therefore can't read "not
// playing" as "paused" while an advert is still loading.
bool AdvertHandle::GetIsPlaying() const { return IsReadyPlay && m_MediaPlayer && m_MediaPlayer->HasControl() && m_MediaPlayer->IsPlaying(); }

bool AdvertHandle::GetIsPause() const { return IsReadyPlay && m_MediaPlayer && m_MediaPlayer->HasControl() && !m_MediaPlayer->IsPlaying(); }

void AdvertHandle::OnHoverLiving() {
    if (!m_OperationBoardObj) return;
    // The tween is made once and kept alive after it completes, so that the same one can run
    // backwards when the pointer leaves. A pointer that returns halfway turns the board round from
    // its current size.
    if (!m_Tween.IsActive()) {
        m_Tween = tween::Scale(m_OperationBoardObj->transform(), 1.0f, BoardDuration);
        m_Tween.SetEase(tween::Ease::OutCubic).SetAutoKill(false).SetLink(sceneObject());
    }
    m_Tween.PlayForward();
}

void AdvertHandle::OnOutLiving() {
    if (m_Tween.IsActive()) m_Tween.PlayBackwards();
}

// The argument names the button to offer: true shows the one that enters theatre mode, false the
// one that leaves it.
void AdvertHandle::SetTheatherBtnState(bool isTheather) {
    ShowButton(m_TheatherBtn, isTheather);
    ShowButton(m_ExitTheatherBtn, !isTheather);
}

void AdvertHandle::SetPlayBtnState(bool isPlaying) {
    ShowButton(m_PauseBtn, isPlaying);
    ShowButton(m_PlayBtn, !isPlaying);
}

void AdvertHandle::SetObjState(bool isSkip) {
    ShowButton(m_SkipBtn, isSkip);
    Show(m_FilmRootObj, !isSkip);
}

void AdvertHandle::SetCopyrightProtection() {
    Show(m_ProtectCanvasObj, m_VodInfoItem.copyrightProtection);
    Show(m_NoProtectCanvasObj, !m_VodInfoItem.copyrightProtection);
}

void AdvertHandle::OnMediaPlayerEvent(LiveMediaEvent event) {
    switch (event) {
    case LiveMediaEvent::ReadyToPlay:
    case LiveMediaEvent::FirstFrameReady:
        IsReadyPlay = true;
        // The duration is cut to whole seconds by integer division: 95500 ms is passed on as 95.
        if (m_FilmDurationTime && m_MediaPlayer)
            m_FilmDurationTime->SetText(TimeUtility::TimeToString(static_cast<int>(m_MediaPlayer->DurationMs()) / 1000));
        break;
    case LiveMediaEvent::FinishedPlaying: OnSkip(); break;
    case LiveMediaEvent::Error:
        // The players' growing delay while errors keep coming; the countdown runs on regardless.
        if (!m_Url.empty() && m_MediaPlayer) m_MediaPlayer->ReopenAfterError(m_Url);
        break;
    }
}

void AdvertHandle::Update() {
    // The countdown measures playback, not time on screen: it stands still while the advert is
    // loading or paused, and the part of a second already used is kept.
    if (m_IsStart && IsReadyPlay && m_IsPlaying) {
        m_CountDownOffset -= engine::Time::deltaTime();
        if (m_CountDownOffset <= 0.0f) {
            // The offset restarts at a full second and drops any overshoot. From 5 the text goes
            // 4, 3, 2, 1, 0, and the skip button appears in the same frame as the 0.
            m_CountDownOffset = 1.0f;
            m_CountDown -= 1.0f;
            if (m_TimeText) m_TimeText->SetText(std::to_string(static_cast<int>(m_CountDown)));
        }
        if (m_CountDown <= 0.0f) {
            m_IsStart = false;
            SetObjState(true);
        }
    }
    // Only while an advert is shown: at its end without network it hands back, which must not
    // restart the film every frame once the advert is gone.
    if (!m_VodWindowView || !m_VodWindowView->IsPlayingAd()) return;
    // A duration of zero or less would make the division below meaningless, so the slider waits
    // until the length is known.
    if (!m_MediaPlayer || !m_MediaPlayer->HasControl() || m_MediaPlayer->DurationMs() <= 0.0) return;
    m_SliderCurrentTime = static_cast<float>(m_MediaPlayer->PositionMs());
    m_SliderDurationTime = static_cast<float>(m_MediaPlayer->DurationMs());
    const float value = std::clamp(m_SliderCurrentTime / m_SliderDurationTime, 0.0f, 1.0f);
    if (m_Slider) m_Slider->SetFillValue(value);
    if (m_FilmCurrentTime) m_FilmCurrentTime->SetText(TimeUtility::TimeToString(static_cast<int>(m_SliderCurrentTime) / 1000));
    // Offline, the advert is ended slightly early instead of waiting for the player's finished
    // event. With NearEnd at 0.99, a 30-second advert hands back from 29.7 seconds on.
    if (value >= NearEnd && engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) OnSkip();
}

void AdvertHandle::RequestFilmIcon() {
    const std::string url = VodViewManager::GetImageUrl(m_VodInfoItem, false);
    if (url.empty()) {
        ZVDebugger::Error("AdvertHandle, url is null or empty!");
        // A picture still coming is an earlier film's.
        m_Picture.Cancel();
        return;
    }
    ZVDebugger::Info("AdvertHandle, url = " + url);
    // The image is handed over on first use and again if m_FilmIcon has been replaced since.
    if (m_Picture.image() != m_FilmIcon) m_Picture.SetImage(m_FilmIcon);
    engine::Ref<AdvertHandle> self(this);
    (void)m_Picture.Load(
        url, [] { engine::Debug::LogError("[AdvertHandle] Request link texture failed!"); },
        [self] {
            // White leaves the loaded picture untinted, whatever colour the image had before.
            if (self && self->m_FilmIcon) self->m_FilmIcon->SetColor(engine::Color(1, 1, 1, 1));
        });
}

}  // namespace dirudu
