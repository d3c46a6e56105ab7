/*
 * Runs the window of one film, from building it out of its prefab to writing the watch history
 * when it closes. Setting a film stores its record, opens its address and requests its adverts,
 * and the related films are asked for shortly after. The player's events then drive the buttons
 * and the resume position, while the per-frame update moves the slider, watches the cue points and
 * switches the covers that show when there is no picture or network. At a cue point the film is
 * paused and shrunk to nothing until the advert layer hands control back. Answers that arrive late
 * carry the film's id and are dropped if the window has moved on to another film.
 */
#include "apps/media/vod/VodWindowView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/AdvertHandle.h"
#include "apps/media/vod/FilmDetailInfoView.h"
#include "apps/media/vod/QueryResultItem.h"
#include "apps/media/vod/RelatedView.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/windows/CollectView.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/time/TimeUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/Subscriptions.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/views/follow/OrientationHandle.h"

namespace dirudu {

namespace {

constexpr float kBoardDuration = 0.3f;

// The helpers here accept an empty reference and do nothing, so a prefab that leaves a field unset
// does not stop the window from working.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

void ShowButton(const engine::Ref<MXTweenButton>& button, bool show) {
    if (button) button->sceneObject()->SetActive(show);
}

bool ButtonShown(const engine::Ref<MXTweenButton>& button) { return button && button->sceneObject()->activeSelf(); }

// The match is exact, so a different spelling or case gives nullopt. A channel missing from this
// list is never found, even if the enum has it; a new one must be added here too.
std::optional<VodChannelType> ChannelOf(const std::string& name) {
    for (VodChannelType type : {VodChannelType::CONtv, VodChannelType::Bloody, VodChannelType::RealMadrid, VodChannelType::Max})
        if (name == ToString(type)) return type;
    return std::nullopt;
}

// The shared root has to be created before its offset object is read. Without an offset object the
// window is made with no parent. The result is null when the template yields no object or the
// object has no VodWindowView, and both Create functions pass that null on to their caller.
engine::Ref<VodWindowView> Instantiate() {
    LiveWindowViewManager::CreatLiveWindowRoot();
    const engine::Ref<engine::SceneObject>& root = LiveWindowViewManager::OffSetObj();
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(VodWindowView::Template, root ? root->transform() : nullptr, false);
    return object ? object->GetComponent<VodWindowView>() : nullptr;
}

}  // namespace

// The window is placed before it is activated, so it is not shown at a wrong spot, and it gets its
// film last, because OnEnable resets the progress and the finished flag that belong to a film.
engine::Ref<VodWindowView> VodWindowView::Create(const VodInfoItem& item) {
    engine::Ref<VodWindowView> window = Instantiate();
    if (!window) return nullptr;
    OrientationHandle::CameraForwardPosAndRot(window->transform(), HeadDistance);
    window->sceneObject()->SetActive(true);
    window->SetInfoItem(item);
    return window;
}

engine::Ref<VodWindowView> VodWindowView::Create(const engine::Ref<engine::Transform>& trans, const VodInfoItem& item,
                                                 CreateLivingWindow creatLiving) {
    // Tested before anything is instantiated, so a missing transform leaves no half-built window
    // behind.
    if (!trans) return nullptr;
    engine::Ref<VodWindowView> window = Instantiate();
    if (!window) return nullptr;
    window->PlaceBy(trans, creatLiving, MainViewDistance, MainViewScale);
    window->sceneObject()->SetActive(true);
    window->SetInfoItem(item);
    return window;
}

// Puts the window back to its state before a film: the cover shown with its loading icon, progress
// at zero, no glide under way. The operation board starts at scale zero because the hover tween
// grows it from there.
void VodWindowView::OnEnable() {
    if (m_BgIcon) m_BgIcon->sceneObject()->SetActive(true);
    if (m_AdBgIcon) m_AdBgIcon->sceneObject()->SetActive(false);
    SetCloudIconState(true);
    Show(m_AdCloudLoadingObj, true);
    Show(m_AdCloudCloseObj, false);
    m_SliderCurrentTime = 0.0f;
    m_SliderDurationTime = 0.0f;
    if (m_OperationBoardObj) m_OperationBoardObj->transform()->SetLocalScale(engine::Vector3::zero);
    m_IsFinishPlaying = false;
    m_IsShowRelate = true;
    m_IsReset = false;
}

void VodWindowView::Bind(const engine::Ref<MXTweenButton>& button, void (VodWindowView::*handler)()) {
    BindClick(m_Subscriptions, this, button, handler);
}

// Called from both Start and SetInfoItem, since a film may be set before Start has run and its
// ready event must not be missed. The flag keeps the events from being subscribed twice; it stays
// unset while there is no player, so a later call can still bind.
void VodWindowView::BindPlayer() {
    if (!m_MediaPlayer || m_PlayerBound) return;
    m_PlayerBound = true;
    // A film ends: its end is the finished event, not a loop.
    m_MediaPlayer->SetLooping(false);
    engine::Ref<VodWindowView> self(this);
    m_Subscriptions.Add(m_MediaPlayer, &LiveMediaPlayer::Events, [self](LiveMediaEvent event, engine::VideoError) {
        if (self) self->OnMediaPlayerEvent(event);
    });
}

// Wires the controls once, guarded by m_Wired. The handlers go into m_Subscriptions so that
// OnDestroy can drop them together, and each lambda tests its reference before using the window.
void VodWindowView::Start() {
    if (m_Wired) return;
    m_Wired = true;
    BindPlayer();
    engine::Ref<VodWindowView> self(this);
    Bind(m_PlayBtn, &VodWindowView::OnPlay);
    Bind(m_PauseBtn, &VodWindowView::OnPause);
    Bind(m_BackOffBtn, &VodWindowView::OnBackOff);
    Bind(m_BackForwardBtn, &VodWindowView::OnBackForward);
    Bind(m_TheatherBtn, &VodWindowView::OnTheatherMode);
    Bind(m_ExitTheatherBtn, &VodWindowView::OnExitTheatherBtn);
    Bind(m_ReplayBtn, &VodWindowView::OnReplay);
    Bind(m_CloseBtn, &VodWindowView::OnCloseUI);
    Bind(m_MoveBtn, &VodWindowView::OnAdMove);
    for (const engine::Ref<ARInteractiveItem>& item : {m_MoveInter, m_LayoutInter})
        m_Subscriptions.Add(item, &ARInteractiveItem::OnHover, [self] {
            if (self) Show(self->m_CollectRootObj, true);
        });
    // The collect root appears on hover over either the move or the layout item, but the out event
    // that hides it again is taken from the move item.
    m_Subscriptions.Add(m_MoveInter, &ARInteractiveItem::OnOut, [self] {
        if (self) Show(self->m_CollectRootObj, false);
    });
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnHover, [self] {
        if (self) self->OnHoverLiving();
    });
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnOut, [self] {
        if (self) self->OnOutLiving();
    });
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnSelected, [self] {
        if (self) self->OnSelectedLiving();
    });
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnDeselected, [self] {
        if (self) self->OnDeselectedLiving();
    });
    m_Subscriptions.Add(m_RelateTipInter, &ARInteractiveItem::OnHover, [self] {
        if (self) self->RelateHover();
    });
    m_Subscriptions.Add(m_FilmTipInter, &ARInteractiveItem::OnHover, [self] {
        if (self) self->FilmTipHover();
    });
    m_Subscriptions.Add(m_Slider, &CustomSlider::onValueChanged, [self](float value) {
        if (self) self->OnValueChanged(value);
    });
    ShowButton(m_PauseBtn, true);
    ShowButton(m_PlayBtn, false);
    // Remembered before an advert can shrink the film to zero; OnSkip needs this value to bring
    // the film back at its prefab size.
    if (m_FilmRoot) m_FilmRootScale = m_FilmRoot->transform()->localScale();
    if (m_MoveBarUIView) {
        // The bar's close action is an empty function, so it is the other action that ends in
        // OnCloseUI.
        m_MoveBarUIView->SetCloseBtnAction([] {});
        m_MoveBarUIView->SetBlackBtnAction([self] {
            if (self) self->OnCloseUI();
        });
        m_MoveBarUIView->SetBtnState(true, false);
    }
    ShowButton(m_ReplayBtn, false);
    SetTheatherBtnState(true);
    Show(m_RelateTipObj, false);
    Show(m_FilmTipObj, false);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance(); bus && !m_Listening) {
        bus->AddEventListener(Constant::Event_Application_ReadyToQuit, EventCenter::Handler(this, &VodWindowView::OnReadyToQuit));
        m_Listening = true;
    }
}

// Runs directly from OnCloseUI as well as when the engine destroys the object, so each step must
// stand being repeated. Clearing m_Listening keeps a second run from removing the quit listener
// again, and the frame counter goes below zero so that no related request starts any more.
void VodWindowView::OnDestroy() {
    m_Tween.Kill();
    m_TipTween.Kill();
    m_TipHide.Kill();
    m_RelatedWaitFrames = -1;
    m_Subscriptions.Clear();
    if (engine::Ref<EventCenter> bus = EventCenter::Instance(); bus && m_Listening)
        bus->RemoveEventListener(Constant::Event_Application_ReadyToQuit, EventCenter::Handler(this, &VodWindowView::OnReadyToQuit));
    m_Listening = false;
}

// Quitting the application does not pass through OnCloseUI here, so the watch position is written
// from this event.
void VodWindowView::OnReadyToQuit(const std::any&, const EventCenter::Args&) { PlayInfoHandle(); }

// Has to come before OpenFile, which returns without an item and reads the cue points, genre and
// name from the stored record.
void VodWindowView::ShowInfo(const VodInfoItem& item) {
    m_VodInfoItem = item;
    m_HasItem = true;
    if (m_FilmDetailInfoView) m_FilmDetailInfoView->SetInfoItem(item);
}

void VodWindowView::SetInfoItem(const VodInfoItem& item) {
    BindPlayer();
    ShowInfo(item);
    if (!item.videoHls.empty()) OpenFile(item.videoHls);
    SetName();
    Show(m_ProtectCanvasObj, item.copyrightProtection);
    Show(m_NoProtectCanvasObj, !item.copyrightProtection);
    SetSidePanelsState(false);
    OnOutLiving();
    SetSidePanelsState(true);
    // Delays the related request to the second Update from here: the first lowers 1 to 0, the
    // second finds 0, sends the request and leaves -1.
    m_RelatedWaitFrames = 1;
}

void VodWindowView::RefreshInfoItem(const VodInfoItem& item) {
    ShowInfo(item);
    if (!item.videoHls.empty()) {
        // A film replaced after its end would otherwise pass the flag on, and the new one would be
        // treated as finished in UpdateSlider and OnSkip.
        m_IsFinishPlaying = false;
        OpenFile(item.videoHls);
    }
    SetName();
    Show(m_ProtectCanvasObj, item.copyrightProtection);
    Show(m_NoProtectCanvasObj, !item.copyrightProtection);
    m_RelatedWaitFrames = 1;
}

// The id is copied into the callback, because m_VodInfoItem may hold another film by the time the
// answer comes; OnRelatedView compares the two.
void VodWindowView::RequestRelatedFilm() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_HasItem) return;
    engine::Ref<VodWindowView> self(this);
    const std::string filmId = m_VodInfoItem.id;
    proxy->RequestRelatedFilm(VodViewManager::CurrentVodChannelType, filmId, [self, filmId] {
        if (self) self->OnRelatedView(filmId);
    });
}

void VodWindowView::OnRelatedView(const std::string& filmId) {
    // Films related to a film this window no longer shows.
    if (filmId != m_VodInfoItem.id) return;
    ZVDebugger::Info("[VodWindowView] OnRelatedView: " + m_VodInfoItem.videoName);
    if (m_RelatedView) m_RelatedView->CreateResultItems(QueryType::Relate);
}

void VodWindowView::SetSidePanelsState(bool isShow) {
    if (m_RelatedView) m_RelatedView->sceneObject()->SetActive(isShow);
    if (m_FilmDetailInfoView) m_FilmDetailInfoView->sceneObject()->SetActive(isShow);
}

// Both tip items share one group. While it is visible a hover on either changes nothing, so the
// hint on show is not swapped for the other. FilmTipHover mirrors this with the two objects
// exchanged.
void VodWindowView::RelateHover() {
    if (!m_RelateTipGroup || m_RelateTipGroup->sceneObject()->activeSelf()) return;
    SetRelateTipObjState(true);
    Show(m_RelateTipObj, true);
    Show(m_FilmTipObj, false);
}

void VodWindowView::FilmTipHover() {
    if (!m_RelateTipGroup || m_RelateTipGroup->sceneObject()->activeSelf()) return;
    SetRelateTipObjState(true);
    Show(m_FilmTipObj, true);
    Show(m_RelateTipObj, false);
}

// Hiding works at any time and does nothing if the group is already hidden. Showing happens once:
// the stored flag is set before the fade begins, so a hint cut short counts as seen. The fade
// takes 2 s and the wait after it 5 s, so the hint goes about 7 s after the hover.
void VodWindowView::SetRelateTipObjState(bool isShow) {
    if (!m_RelateTipGroup) return;
    const engine::Ref<engine::SceneObject> group = m_RelateTipGroup->sceneObject();
    if (!isShow) {
        if (group->activeSelf()) group->SetActive(false);
        return;
    }
    if (DataPersistence::Get<bool>(Constant::IsFirstVodRelateTip, false)) return;
    DataPersistence::Set<bool>(Constant::IsFirstVodRelateTip, true);
    group->SetActive(true);
    m_RelateTipGroup->SetAlpha(0.0f);
    // A fade or pending hide from an earlier showing would otherwise act on this one.
    m_TipTween.Kill();
    m_TipHide.Kill();
    engine::Ref<VodWindowView> self(this);
    m_TipTween = tween::Fade(m_RelateTipGroup, 1.0f, TipFadeTime);
    m_TipTween.SetEase(tween::Ease::OutExpo).SetLink(sceneObject()).OnComplete([self] {
        if (!self) return;
        self->m_TipHide = tween::DelayedCall(TipHideDelay, [self] {
            if (self) self->SetRelateTipObjState(false);
        });
        self->m_TipHide.SetLink(self->sceneObject());
    });
}

// The cue points are rebuilt before the adverts are requested, because SetAdInfo writes the
// addresses into that list and gives up if it is empty. Only the first genre goes into the
// request, or an empty one if the film has none. Playback begins later, when the player reports
// ReadyToPlay.
void VodWindowView::OpenFile(const std::string& url) {
    if (!m_HasItem) return;
    InitAdvertInfo();
    if (std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy()) {
        const std::string genre = m_VodInfoItem.genres.empty() ? std::string() : m_VodInfoItem.genres.front();
        engine::Ref<VodWindowView> self(this);
        const std::string filmId = m_VodInfoItem.id;
        proxy->RequestAdXml(LiveInfoProxy::CreateVodUrl(genre, m_VodInfoItem.videoName), [self, filmId] {
            if (self) self->SetAdInfo(filmId);
        });
    }
    if (m_MediaPlayer) m_MediaPlayer->OpenMedia(url, false);
}

// The list lives in the shared proxy, not in the window, so the previous film's points must be
// cleared first.
void VodWindowView::InitAdvertInfo() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    proxy->AdvertCuePoints.clear();
    for (int cue : m_VodInfoItem.cuepoints) proxy->AdvertCuePoints.push_back(AdvertInfo::At(m_VodInfoItem.id, cue));
}

void VodWindowView::SetAdInfo(const std::string& filmId) {
    // The adverts of a film this window no longer shows.
    if (filmId != m_VodInfoItem.id) return;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || proxy->AdvertAdUrls.empty() || proxy->AdvertCuePoints.empty()) return;
    std::size_t index = 0;
    // Addresses are dealt out in rotation: with two addresses and three cue points, the points get
    // address 0, 1 and 0. The loop takes references because the address and the loading mark must
    // land in the proxy's own list.
    for (AdvertInfo& cue : proxy->AdvertCuePoints) {
        cue.Url = proxy->AdvertAdUrls[index].adUrl;
        index = (index + 1) % proxy->AdvertAdUrls.size();
        // The advert at the start is loaded at once.
        if (cue.TimePoint == 0 && !cue.IsPreLoading) {
            cue.IsPreLoading = true;
            if (m_AdvertHandle) m_AdvertHandle->OpenFile(cue.Url);
        }
    }
}

// The flag makes UpdateSlider return early, so the slider stands still and no further cue point is
// tested during the advert. The film is scaled to zero instead of deactivated, which leaves its
// components running.
void VodWindowView::OnStartAd() {
    m_IsPlayingAd = true;
    if (m_MediaPlayer) m_MediaPlayer->Pause();
    if (m_FilmRoot) m_FilmRoot->transform()->SetLocalScale(engine::Vector3::zero);
    if (m_AdvertHandle) m_AdvertHandle->StartAd(m_VodInfoItem);
}

void VodWindowView::OnSkip() {
    m_IsPlayingAd = false;
    if (m_FilmRoot) m_FilmRoot->transform()->SetLocalScale(m_FilmRootScale);
    // After the film's end it must not simply play on. Replay is offered if the player stands at
    // the start, and playback resumes only if the pause button is showing, which is how the window
    // marks a film that is meant to play.
    if (m_IsFinishPlaying) {
        if (!ButtonShown(m_ReplayBtn) && m_MediaPlayer && m_MediaPlayer->PositionMs() <= 0.0) ShowButton(m_ReplayBtn, true);
        if (ButtonShown(m_PauseBtn) && m_MediaPlayer) m_MediaPlayer->Play();
        return;
    }
    if (m_MediaPlayer) m_MediaPlayer->Play();
}

// Goes through the advert layer instead of calling this window's OnSkip directly, so that the
// layer can end its advert first; it then calls OnSkip itself.
void VodWindowView::OnSkipAd() {
    if (m_IsPlayingAd && m_AdvertHandle) m_AdvertHandle->OnSkip();
}

void VodWindowView::OnAdMove() {
    if (m_LivingWindowInter) m_LivingWindowInter->TriggerAutoSelect();
}

void VodWindowView::Seek(double milliseconds) {
    if (!m_MediaPlayer) return;
    // Never before the start nor past the end: a resume 3 s before an entry at 2 s starts at 0.
    const double duration = m_MediaPlayer->DurationMs();
    // While the duration is unknown only the lower bound applies, as clamping to a duration of 0
    // would send each seek to the start.
    m_MediaPlayer->Seek(duration > 0.0 ? std::clamp(milliseconds, 0.0, duration) : std::max(0.0, milliseconds));
}

void VodWindowView::OnMediaPlayerEvent(LiveMediaEvent event) {
    switch (event) {
    case LiveMediaEvent::ReadyToPlay: {
        OnPlay();
        if (std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy())
            if (const std::optional<std::vector<VodHistoryItem>> history = proxy->GetVodHistoryItems())
                for (const VodHistoryItem& entry : *history)
                    if (entry.id == m_VodInfoItem.id) {
                        // The history holds the position in milliseconds, as PlayInfoHandle writes
                        // it. An entry at 60000 resumes at 57000. The first entry with this film's
                        // id decides.
                        Seek(static_cast<double>(entry.currentTime) - ResumeLeadMs);
                        break;
                    }
        if (m_FilmDurationTime && m_MediaPlayer)
            m_FilmDurationTime->SetText(TimeUtility::TimeToString(static_cast<int>(m_MediaPlayer->DurationMs()) / 1000));
        break;
    }
    case LiveMediaEvent::FirstFrameReady: ZVDebugger::Info("[VodWindowView] OnFirstFrameReady: " + m_VodInfoItem.videoName); break;
    case LiveMediaEvent::FinishedPlaying:
        if (m_MediaPlayer) m_MediaPlayer->Play();
        OnPause();
        ShowButton(m_ReplayBtn, true);
        // From now on UpdateSlider holds the film at its end and OnSkip no longer resumes it
        // unconditionally.
        m_IsFinishPlaying = true;
        break;
    case LiveMediaEvent::Error:
        // The film's own address again, with the players' growing delay while errors keep coming.
        if (m_HasItem && m_MediaPlayer) m_MediaPlayer->ReopenAfterError(m_VodInfoItem.videoHls);
        break;
    }
}

// Also the answer to ReadyToPlay and the second half of a replay, so it takes away both the cover
// and the replay button.
void VodWindowView::OnPlay() {
    ShowButton(m_PauseBtn, true);
    ShowButton(m_PlayBtn, false);
    if (m_MediaPlayer) m_MediaPlayer->Play();
    if (m_BgIcon) m_BgIcon->sceneObject()->SetActive(false);
    ShowButton(m_ReplayBtn, false);
}

void VodWindowView::OnPause() {
    ShowButton(m_PlayBtn, true);
    ShowButton(m_PauseBtn, false);
    if (m_MediaPlayer) m_MediaPlayer->Pause();
}

void VodWindowView::OnReplay() {
    ShowButton(m_ReplayBtn, false);
    OnPlay();
}

// Seek limits the target, so going back 15 s from 10 s lands at 0 and not at -5 s. The forward
// skip is held at the end in the same way once the duration is known.
void VodWindowView::OnBackOff() {
    if (m_MediaPlayer) Seek(m_MediaPlayer->PositionMs() - SkipMs);
}

void VodWindowView::OnBackForward() {
    if (m_MediaPlayer) Seek(m_MediaPlayer->PositionMs() + SkipMs);
}

// The value is a share of the duration: 0.25 of a film of 7200000 ms seeks to 1800000 ms. The
// change mark stays set until the trigger is released and, together with the drag mark, holds back
// adverts.
void VodWindowView::OnValueChanged(float value) {
    if (m_MediaPlayer && m_MediaPlayer->DurationMs() > 0.0) Seek(m_MediaPlayer->DurationMs() * value);
    m_IsSliderChange = true;
}

// Restarts the count as well, so the loading icon gets the full m_CloudTime before Update swaps it
// for the closed one.
void VodWindowView::SetCloudIconState(bool isLoading) {
    m_CloudTimeOffset = 0.0f;
    Show(m_CloudLoadingObj, isLoading);
    Show(m_CloudCloseObj, !isLoading);
}

void VodWindowView::UpdateSlider() {
    if (m_IsPlayingAd) {
        if (ButtonShown(m_ReplayBtn)) ShowButton(m_ReplayBtn, false);
        return;
    }
    // An unknown duration must stop here, since the fill below divides by it.
    if (!m_MediaPlayer || !m_MediaPlayer->HasControl() || m_MediaPlayer->DurationMs() <= 0.0) return;
    m_SliderCurrentTime = static_cast<float>(m_MediaPlayer->PositionMs());
    m_SliderDurationTime = static_cast<float>(m_MediaPlayer->DurationMs());
    if (m_Slider) m_Slider->SetFillValue(std::clamp(m_SliderCurrentTime / m_SliderDurationTime, 0.0f, 1.0f));
    // Whole seconds, rounded down: 61999 ms gives 61. The advert checks below work with this same
    // number.
    const int seconds = static_cast<int>(m_SliderCurrentTime) / 1000;
    if (m_FilmCurrentTime) m_FilmCurrentTime->SetText(TimeUtility::TimeToString(seconds));
    // A position of 1 s or more means the film is running again, so replay is withdrawn. The end
    // of the film also meets this test, which is why the block that shows the button for a
    // finished film has to follow it.
    if (ButtonShown(m_ReplayBtn) && m_SliderCurrentTime >= 1000.0f) ShowButton(m_ReplayBtn, false);
    if (m_IsFinishPlaying && m_Slider && m_Slider->value() == 1.0f) {
        m_MediaPlayer->Play();
        OnPause();
        ShowButton(m_ReplayBtn, true);
    }
    // Playback can start without OnPlay, as when OnSkip calls the player directly; the buttons
    // then catch up here.
    if (ButtonShown(m_PlayBtn) && m_MediaPlayer->IsPlaying()) {
        ShowButton(m_PauseBtn, true);
        ShowButton(m_PlayBtn, false);
    }
    if (!m_HasItem) return;
    // Loading and starting are separate steps: an address returned here is only opened in the
    // advert layer, and OnStartAd below begins the advert. While a drag is moving the slider, the
    // condition below stops before IsPlayAdvert is called, so points swept over by the drag are
    // not used up.
    const std::string advert = VodViewManager::GetLoadingAdvertUrl(m_VodInfoItem, seconds);
    if (!advert.empty() && m_AdvertHandle) m_AdvertHandle->OpenFile(advert);
    // The cue point is used up even without network: it does not play later.
    if (!m_IsPlayingAd && !(m_IsDragSlider && m_IsSliderChange) && VodViewManager::IsPlayAdvert(m_VodInfoItem, seconds) &&
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable)
        OnStartAd();
}

void VodWindowView::Update() {
    const float deltaTime = engine::Time::deltaTime();
    if (m_IsReset) {
        const engine::Ref<engine::Transform> own = transform();
        // The glide covers a share of the remaining way each frame, 0.11 at a frame time of 0.02
        // s, and the upper limit of 1 keeps a long frame from overshooting.
        const float factor = std::clamp(deltaTime * ResetRate, 0.0f, 1.0f);
        const engine::Vector3 position = engine::Vector3::Lerp(own->position(), m_ResetPos, factor);
        const engine::Quaternion rotation =
            engine::Quaternion::Normalize(engine::Quaternion::Lerp(own->rotation(), m_ResetQuaternion, factor));
        const engine::Vector3 scale = engine::Vector3::Lerp(own->localScale(), engine::Vector3::one, factor);
        // Such a glide only creeps towards its target, so within 0.001 it is ended by setting the
        // exact pose. Position alone decides; rotation and scale are set along with it.
        if (engine::Vector3::Distance(position, m_ResetPos) < 0.001f) {
            own->SetPositionAndRotation(m_ResetPos, m_ResetQuaternion);
            own->SetLocalScale(engine::Vector3::one);
            m_IsReset = false;
        } else {
            own->SetPositionAndRotation(position, rotation);
            own->SetLocalScale(scale);
        }
    }
    m_NameFreshOffSetTime += deltaTime;
    // SetName also logs the film-name event, so with the default of 300 s an open window reports
    // its film again every five minutes.
    if (m_NameFreshOffSetTime >= m_NameFreshTime) {
        m_NameFreshOffSetTime = 0.0f;
        SetName();
    }
    if (m_BgIcon && m_BgIcon->sceneObject()->activeSelf() && Shown(m_CloudLoadingObj)) {
        m_CloudTimeOffset += deltaTime;
        if (m_CloudTimeOffset >= m_CloudTime) SetCloudIconState(false);
    }
    const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // The cover goes once the film plays, or when it is paused with its stream loaded and the
    // network there. The offline test comes last and so wins: without network the cover shows even
    // over a playing film.
    if (m_BgIcon && m_MediaPlayer) {
        if (m_MediaPlayer->IsPlaying() || (online && m_MediaPlayer->HasControl() && m_MediaPlayer->DurationMs() > 0.0 &&
                                           !m_MediaPlayer->IsPlaying() && ButtonShown(m_PlayBtn)))
            m_BgIcon->sceneObject()->SetActive(false);
        if (!online) m_BgIcon->sceneObject()->SetActive(true);
    }
    if (m_AdBgIcon && m_AdBgIcon->sceneObject()->activeSelf() && Shown(m_AdCloudLoadingObj)) {
        m_CloudTimeOffset += deltaTime;
        if (m_CloudTimeOffset >= m_CloudTime) {
            m_CloudTimeOffset = 0.0f;
            Show(m_AdCloudLoadingObj, false);
            Show(m_AdCloudCloseObj, true);
        }
    }
    // Same rule for the advert's cover, with the advert layer's own playing and paused states;
    // being offline wins here too.
    if (m_AdBgIcon && m_AdvertHandle) {
        if ((m_IsPlayingAd && m_AdvertHandle->GetIsPlaying()) || (online && m_AdvertHandle->GetIsPause()))
            m_AdBgIcon->sceneObject()->SetActive(false);
        if (!online) m_AdBgIcon->sceneObject()->SetActive(true);
    }
    // The drag marks are updated before UpdateSlider, so a press already counts in its own frame
    // and a release lets adverts start again in the same frame.
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) m_IsDragSlider = true;
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) {
        m_IsDragSlider = false;
        m_IsSliderChange = false;
    }
    UpdateSlider();
    // A press that hits an interactive target belongs to that target. Only one into empty space
    // toggles the side panels, and it also dismisses the hint.
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER) && !ZVEventCenter::GetCurrentRaycastTarget()) {
        m_IsShowRelate = !m_IsShowRelate;
        SetSidePanelsState(m_IsShowRelate);
        SetRelateTipObjState(false);
    }
    // The first test keeps the counter at -1 once the request has gone out; without it the value
    // would fall further every frame.
    if (m_RelatedWaitFrames >= 0 && m_RelatedWaitFrames-- == 0) RequestRelatedFilm();
}

void VodWindowView::SetName() {
    if (!m_HasItem) return;
    const std::optional<VodChannelType> channel = ChannelOf(m_VodInfoItem.channelType);
    // A type no channel has keeps the text it came with.
    const std::string channelName = channel ? VodViewManager::GetChannelName(*channel) : m_VodInfoItem.channelType;
    const std::string title = StringUtility::Format("{0}: {1}", channelName, m_VodInfoItem.videoName);
    if (m_MoveBarUIView) m_MoveBarUIView->SetWidgetTitle(title);
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        const Bundle bundle(std::string("name"), title);
        analytics->LogEvent(NameEvent, &bundle);
    }
}

// Reads the current film and the player's position, so it must run before either is replaced or
// destroyed. With no known duration it returns and leaves the stored entry as it was.
void VodWindowView::PlayInfoHandle() {
    if (!m_HasItem || !m_MediaPlayer) return;
    const double duration = m_MediaPlayer->DurationMs();
    if (duration <= 0.0) return;
    if (std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy())
        proxy->SetVodHistoryQueryJson(m_VodInfoItem.id, static_cast<std::int64_t>(duration),
                                      static_cast<float>(m_MediaPlayer->PositionMs()), false);
}

void VodWindowView::OnHoverLiving() {
    if (m_IsPlayingAd && m_AdvertHandle) m_AdvertHandle->OnHoverLiving();
    Show(m_OperateTitleObj, true);
    if (!m_OperationBoardObj) return;
    // The tween is made on the first hover and then kept, as SetAutoKill(false) stops it from
    // being discarded on completion. OnOutLiving needs it alive to run the same movement
    // backwards; before the first hover there is none and the board is still at scale zero.
    if (!m_Tween.IsActive()) {
        m_Tween = tween::Scale(m_OperationBoardObj->transform(), 1.0f, kBoardDuration);
        m_Tween.SetEase(tween::Ease::OutCubic).SetAutoKill(false).SetLink(sceneObject());
    }
    m_Tween.PlayForward();
}

void VodWindowView::OnOutLiving() {
    if (m_IsPlayingAd && m_AdvertHandle) m_AdvertHandle->OnOutLiving();
    Show(m_OperateTitleObj, false);
    if (m_Tween.IsActive()) m_Tween.PlayBackwards();
}

void VodWindowView::OnSelectedLiving() {
    Show(m_MoveGuideTipObj, true);
    SetSidePanelsState(false);
    OnOutLiving();
}

void VodWindowView::OnDeselectedLiving() {
    Show(m_MoveGuideTipObj, false);
    // The panels come back after a move even if they were hidden before it, so the mark must
    // follow; otherwise the next press into empty space would show them again instead of hiding
    // them.
    m_IsShowRelate = true;
    SetSidePanelsState(true);
    OnHoverLiving();
}

void VodWindowView::SetTheatherBtnState(bool isTheather) {
    ShowButton(m_TheatherBtn, isTheather);
    ShowButton(m_ExitTheatherBtn, !isTheather);
}

void VodWindowView::OnTheatherMode() {
    SetTheatherBtnState(false);
    SetSidePanelsState(false);
    engine::Ref<CollectView> frame = LiveWindowViewManager::GetCollectView(LayoutType::TheaterMode);
    if (!frame) return;
    engine::Ref<VodWindowView> self(this);
    // The frame gets OnDeselectedLiving as its callback, so panels and board return in the same
    // way as after a move.
    frame->SetVodTheatherMode(this, [self] {
        if (self) self->OnDeselectedLiving();
    });
}

void VodWindowView::OnExitTheatherBtn() {
    SetTheatherBtnState(true);
    ResetPosAndRot();
}

void VodWindowView::ResetPosAndRot() {
    const engine::Ref<LiveProgramMainView>& mainView = VodViewManager::LiveMainView();
    const engine::Ref<engine::Transform> head = ZVInput::CameraCenter();
    if (!mainView || !head) return;
    const engine::Vector3 forward = mainView->transform()->forward();
    // The dot product measures how far the head lies along the main view's forward. With the main
    // view at the origin and the head 2 behind it, this is -2 + 7, and the target lies 5 along
    // forward. Update then carries out the glide.
    const float distance = engine::Vector3::Dot(forward, head->position() - mainView->transform()->position()) + RestDistance;
    m_ResetPos = forward * distance;
    m_ResetQuaternion = mainView->transform()->rotation();
    m_IsReset = true;
}

void VodWindowView::CollectHandle() { OnOutLiving(); }

void VodWindowView::CloseUI() { OnCloseUI(); }

// The order matters. The guard makes a second call harmless, and the history is written while film
// and player still exist and before the main view's HistoryHandle runs. The manager's reference is
// cleared only if it points to this window, so another one is not forgotten. OnDestroy is called
// by hand to drop the handlers at once, ahead of the object's destruction.
void VodWindowView::OnCloseUI() {
    if (m_Closed) return;
    m_Closed = true;
    PlayInfoHandle();
    if (VodViewManager::VodView().Get() == this) VodViewManager::VodView() = {};
    const engine::Ref<engine::Transform> own = transform();
    if (const engine::Ref<LiveProgramMainView>& mainView = VodViewManager::LiveMainView()) {
        mainView->SetObjState(true, own);
        mainView->HistoryHandle();
    }
    OnDestroy();
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu
