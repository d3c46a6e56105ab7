/*
 * Runs a live channel's window from opening to closing, plus a few helpers that work on a
 * LiveWindowViewBase. Create places the instance, then SetChannelInfo stores the channel, hooks up
 * the player's events and opens the stream; the player's ReadyToPlay event later leads to OnPlay,
 * which hides the background. Start ties buttons, hover areas and the volume slider to their
 * handlers, while Update drives the timers, the glide, the head facing and the trigger drag flag
 * that OnVolumeChange depends on. Layout changes and the list of windows go through
 * LiveWindowViewManager. CloseUI logs the viewing time before it destroys the object.
 */
#include "apps/media/windows/LivingWindow.h"

#include <algorithm>
#include <cmath>

#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/windows/CollectView.h"
#include "apps/media/windows/LivingProgramWindow.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/windows/ViewHover.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/statusbar/VolumeView.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/localization/Localization.h"
#include "ui/components/Subscriptions.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {

namespace {

// Unset references are skipped, so a template may leave optional parts out.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Tests the object's own active flag, not that of its parents; an unset reference counts as
// hidden.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

void ShowButton(const engine::Ref<MXTweenButton>& button, bool show) {
    if (button) button->sceneObject()->SetActive(show);
}

// Drops the fraction, so durations are differences of whole seconds: 1000.9 to 1060.2 gives 1060 -
// 1000 = 60. Unscaled time keeps the count independent of the time scale.
std::int64_t WholeSeconds() { return static_cast<std::int64_t>(engine::Time::unscaledTime()); }

// Without an analytics system the event is dropped silently, so callers need no check of their
// own.
void Send(const char* name, const Bundle* bundle = nullptr) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    if (bundle)
        analytics->LogEvent(name, bundle);
    else
        analytics->LogEvent(name);
}

}  // namespace

bool LivingWindowShared::OnAdd(LiveWindowViewBase& window, const engine::Ref<engine::SceneObject>& hangingPoint, int& dialogId) {
    // The picker hangs at the given point, or at the window itself when there is none. It is
    // entered in the manager's list only after it was really created.
    if (LiveWindowViewManager::IsCanCreateView()) {
        engine::Ref<LivingProgramWindow> picker =
            LivingProgramWindow::Create(hangingPoint ? hangingPoint->transform() : window.transform(), window.transform());
        if (!picker) return false;
        LiveWindowViewManager::AddWindowView(picker.Get());
        Send(LivingWindowEvents::AddChannel);
        return true;
    }
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return false;
    // dialogId belongs to the calling window and keeps the id of its last limit message. While the
    // container still finds that dialog, another press adds no second one; 0 means none was shown
    // yet.
    if (dialogId != 0 && container->GetDialog<BaseDialog>(dialogId)) return false;
    const std::string text =
        StringUtility::Format(Localization::GetText(QuantityLimitKey), LiveWindowViewManager::WindowCountMax);
    if (engine::Ref<MessageDialog_Common> dialog = MessageDialog_Common::Builder()
                                                       .SetMediaPlayerState(true)
                                                       .SetMessage(text)
                                                       .SetAliveTimeout(QuantityLimitAliveTime)
                                                       .Create(container))
        dialogId = dialog->id;
    // The limit path reports false even when its message appears, so the caller leaves its
    // operation board open.
    return false;
}

void LivingWindowShared::Glide(LiveWindowViewBase& window, float deltaTime) {
    if (!window.m_IsReset) return;
    const engine::Ref<engine::Transform> own = window.transform();
    // The step is a share of the remaining way, so the window slows down as it nears the slot.
    // With m_ResetTime at 5 and a frame of 0.02 s the factor is 0.1; the clamp keeps a long frame
    // from overshooting the target.
    const float factor = std::clamp(deltaTime * window.m_ResetTime, 0.0f, 1.0f);
    const engine::Vector3 position = engine::Vector3::Lerp(own->position(), window.m_LiveResetPos, factor);
    const engine::Quaternion rotation =
        engine::Quaternion::Normalize(engine::Quaternion::Lerp(own->rotation(), window.m_LiveResetQuaternion, factor));
    // A proportional step comes ever closer without a clear arrival, so below 0.001 the exact pose
    // is set and the flag cleared. Without this the glide would keep writing the transform frame
    // after frame.
    if (engine::Vector3::Distance(position, window.m_LiveResetPos) < 0.001f) {
        own->SetPositionAndRotation(window.m_LiveResetPos, window.m_LiveResetQuaternion);
        window.m_IsReset = false;
        return;
    }
    own->SetPositionAndRotation(position, rotation);
}

void LivingWindowShared::FaceHead(LiveWindowViewBase& window) {
    if (!window.m_IsSmartLayout) return;
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return;
    // The direction runs from the head to the window, so the window's forward axis points away
    // from the viewer.
    const engine::Vector3 along = window.transform()->position() - head->position();
    // A window practically at the head gives no usable direction for LookRotation, so its rotation
    // is kept.
    if (along.Magnitude() < 1e-6f) return;
    window.transform()->SetRotation(engine::Quaternion::LookRotation(along));
}

// Returns null when the template, the reference transform or the component is missing. A null
// channelInfo is accepted: the window opens with no channel and the event carries an empty name.
engine::Ref<LivingWindow> LivingWindow::Create(const engine::Ref<engine::Transform>& trans, const ChannelInfo* channelInfo,
                                               CreateLivingWindow creatLiving) {
    LiveWindowViewManager::CreatLiveWindowRoot();
    const engine::Ref<engine::SceneObject>& root = LiveWindowViewManager::OffSetObj();
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Template, root ? root->transform() : nullptr, false);
    if (!object || !trans) return nullptr;
    engine::Ref<LivingWindow> window = object->GetComponent<LivingWindow>();
    if (!window) return nullptr;
    // The pose is set while the window has no channel yet, so it is in place before activation and
    // before the stream is opened.
    window->PlaceBy(trans, creatLiving, MainViewDistance, MainViewScale);
    const Bundle bundle(std::string("name"), channelInfo ? channelInfo->Channel_Name : std::string());
    Send(LivingWindowEvents::OpenChannel, &bundle);
    object->SetActive(true);
    window->SetChannelInfo(channelInfo, creatLiving);
    return window;
}

// Puts the window into its loading look and starts the viewing clock that CloseUI reads. A glide
// left over from before is cancelled.
void LivingWindow::OnEnable() {
    if (m_BgIcon) m_BgIcon->sceneObject()->SetActive(true);
    m_CloudTimeOffset = 0.0f;
    SetCloudIconState(true);
    m_LogTime = WholeSeconds();
    m_IsReset = false;
    // m_Listening records whether the handler is registered, so repeated enabling adds it once and
    // OnDisable removes it only if it was added.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance(); bus && !m_Listening) {
        bus->AddEventListener(Constant::Event_HomeModule_VolumeKeyEvent, EventCenter::Handler(this, &LivingWindow::OnVolumeKey));
        m_Listening = true;
    }
}

// Also called by CloseUI and OnDestroy. The cleared flag turns the later calls into no-ops.
void LivingWindow::OnDisable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance(); bus && m_Listening)
        bus->RemoveEventListener(Constant::Event_HomeModule_VolumeKeyEvent, EventCenter::Handler(this, &LivingWindow::OnVolumeKey));
    m_Listening = false;
}

void LivingWindow::Bind(const engine::Ref<MXTweenButton>& button, void (LivingWindow::*handler)()) {
    BindClick(m_Subscriptions, this, button, handler);
}

void LivingWindow::Start() {
    // The wiring must happen once; a second pass would subscribe the handlers again and run them
    // twice per click.
    if (m_Wired) return;
    m_Wired = true;
    engine::Ref<LivingWindow> self(this);
    Bind(m_PlayBtn, &LivingWindow::OnPlay);
    Bind(m_PauseBtn, &LivingWindow::OnPause);
    Bind(m_RefreshBtn, &LivingWindow::OnRefresh);
    Bind(m_AddBtn, &LivingWindow::OnAdd);
    Bind(m_TheatherBtn, &LivingWindow::OnTheatherMode);
    Bind(m_ExitTheatherBtn, &LivingWindow::OnExitTheatherMode);
    Bind(m_SmartLayOutBtn, &LivingWindow::OnSmartLayout);
    Bind(m_VolumeBtn, &LivingWindow::OnVolume);
    Bind(m_CloseBtn, &LivingWindow::CloseUI);
    // The move button only triggers selection on the window's interactive item. The guide tip
    // follows from that item's OnSelected event below.
    m_Subscriptions.Add(m_MoveBtn, &MXTweenButton::OnClick, [self] {
        if (self && self->m_LivingWindowInter) self->m_LivingWindowInter->TriggerAutoSelect();
    });
    // A click on the background restarts the loading phase, but only while the background is
    // showing. It does not reopen the stream; OnRefresh does that.
    m_Subscriptions.Add(m_BgBtn, &MXTweenButton::OnClick, [self] {
        if (self && self->m_BgIcon && self->m_BgIcon->sceneObject()->activeSelf()) self->SetCloudIconState(true);
    });
    // Hovering either item opens the layout buttons, while only leaving m_MoveInter closes them,
    // so the pointer can move on to m_LayoutInter's area.
    for (const engine::Ref<ARInteractiveItem>& item : {m_MoveInter, m_LayoutInter})
        m_Subscriptions.Add(item, &ARInteractiveItem::OnHover, [self] {
            if (self) self->ShowLayoutButtons();
        });
    m_Subscriptions.Add(m_MoveInter, &ARInteractiveItem::OnOut, [self] {
        if (self) Show(self->m_CollectRootObj, false);
    });
    // Selecting and deselecting both fold the operation board away; they differ only in showing or
    // hiding the move guide.
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnSelected, [self] {
        if (!self) return;
        Show(self->m_MoveGuideTipObj, true);
        self->OnOutLiving();
    });
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnDeselected, [self] {
        if (!self) return;
        Show(self->m_MoveGuideTipObj, false);
        self->OnOutLiving();
    });
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnHover, [self] {
        if (self) self->OnLivingHover();
    });
    m_Subscriptions.Add(m_LivingWindowInter, &ARInteractiveItem::OnOut, [self] {
        if (self) self->OnOutLiving();
    });
    // The window starts with pause offered, matching the playback that begins by itself once the
    // stream is ready.
    ShowButton(m_PauseBtn, true);
    ShowButton(m_PlayBtn, false);
    if (m_MoveBarUIView) {
        m_MoveBarUIView->SetCloseBtnAction([self] {
            if (self) self->CloseUI();
        });
        m_MoveBarUIView->SetBlackBtnAction([self] {
            if (self) LiveWindowViewManager::DeleteAllViewByBarUIBlackBtn(self->transform());
        });
    }
    m_Subscriptions.Add(m_VolumSlider, &CustomSlider::onValueChanged, [self](float value) {
        if (self) self->OnVolumeChange(value);
    });
    SetTheatherBtnState(true);
}

// Kills the kept tween and drops the subscriptions before the volume key listener goes, so none of
// them can call into the window afterwards.
void LivingWindow::OnDestroy() {
    m_Tween.Kill();
    m_Subscriptions.Clear();
    OnDisable();
}

// May be called again to switch the channel. A window opened from ProgramView stays where it was
// put; any other origin shows the move guide and triggers selection so the user can place it.
void LivingWindow::SetChannelInfo(const ChannelInfo* info, CreateLivingWindow createLiving) {
    if (createLiving == CreateLivingWindow::ProgramView) {
        Show(m_MoveGuideTipObj, false);
        OnOutLiving();
    } else {
        OnOutLiving();
        Show(m_MoveGuideTipObj, true);
        if (m_LivingWindowInter) m_LivingWindowInter->TriggerAutoSelect();
    }
    // Keeps its own copy, so the caller's record need not outlive this call. Null clears the
    // channel.
    m_ChannelInfo = info ? std::optional<ChannelInfo>(*info) : std::nullopt;
    SetName();
    // A missing channel counts as protected, so the plain canvas is shown only for a channel that
    // is known to be unprotected.
    const bool protectedDisplay = !m_ChannelInfo || m_ChannelInfo->CopyRightProtection;
    Show(m_ProtectCanvasObj, protectedDisplay);
    Show(m_NoProtectCanvasObj, !protectedDisplay);
    // The player stays the same across channel changes, so its events are subscribed once. This
    // comes before OpenStream so that events raised while opening are already heard.
    if (m_MediaPlayer && !m_PlayerBound) {
        engine::Ref<LivingWindow> self(this);
        m_PlayerBound = true;
        m_Subscriptions.Add(m_MediaPlayer, &LiveMediaPlayer::Events, [self](LiveMediaEvent event, engine::VideoError) {
            if (self) self->OnMediaEvent(event);
        });
    }
    OpenStream();
}

void LivingWindow::OpenStream() {
    if (!m_MediaPlayer) return;
    m_MediaPlayer->OpenMedia(m_ChannelInfo ? m_ChannelInfo->GetHls() : std::string(), false);
}

// ReadyToPlay starts playback through the same path as the play button, which keeps the buttons
// and the background in step. A reopening after an error needs a channel, as the address is taken
// from it anew.
void LivingWindow::OnMediaEvent(LiveMediaEvent event) {
    switch (event) {
    case LiveMediaEvent::ReadyToPlay: OnPlay(); break;
    case LiveMediaEvent::FirstFrameReady:
        ZVDebugger::Info("[LivingWindow] OnFirstFrameReady: " + m_LivingProgramName);
        break;
    case LiveMediaEvent::Error:
        // Reopened at once the first time, then with a growing delay while errors keep coming.
        if (m_ChannelInfo && m_MediaPlayer) m_MediaPlayer->ReopenAfterError(m_ChannelInfo->GetHls());
        break;
    default: break;
    }
}

// Also run by Update at intervals, because the programme part of the title changes with time.
// Without a channel the old title stays.
void LivingWindow::SetName() {
    if (!m_ChannelInfo) return;
    // Holds the channel's name despite the field's name; the programme appears only in the title.
    m_LivingProgramName = m_ChannelInfo->Channel_Name;
    const std::string title = StringUtility::Format("{0}: {1}", m_ChannelInfo->Channel_Name,
                                                    LiveWindowViewManager::GetLivingProgramName(m_ChannelInfo->Channel_Name));
    if (m_MoveBarUIView) m_MoveBarUIView->SetWidgetTitle(title);
}

// Switches the buttons even when there is no player. Hiding the background also stops the loading
// timer in Update, which counts only while it shows.
void LivingWindow::OnPlay() {
    ShowButton(m_PauseBtn, true);
    ShowButton(m_PlayBtn, false);
    if (m_MediaPlayer) m_MediaPlayer->Play();
    if (m_BgIcon) m_BgIcon->sceneObject()->SetActive(false);
}

void LivingWindow::OnPause() {
    ShowButton(m_PlayBtn, true);
    ShowButton(m_PauseBtn, false);
    if (m_MediaPlayer) m_MediaPlayer->Pause();
}

// Returns to the loading look first and then opens the stream again; the background goes once
// ReadyToPlay reaches OnPlay.
void LivingWindow::OnRefresh() {
    if (m_BgIcon) m_BgIcon->sceneObject()->SetActive(true);
    SetCloudIconState(true);
    ShowButton(m_PauseBtn, true);
    ShowButton(m_PlayBtn, false);
    OpenStream();
}

void LivingWindow::SetCloudIconState(bool isLoading) {
    // Each new loading phase gets the full waiting time. Switching to the other icon leaves the
    // timer alone.
    if (isLoading) m_CloudTimeOffset = 0.0f;
    Show(m_CloudLoadingObj, isLoading);
    Show(m_CloudCloseObj, !isLoading);
}

void LivingWindow::ShowLayoutButtons() {
    Show(m_CollectRootObj, true);
    // Arranging needs at least two windows, so a single one gets no smart-layout button. The count
    // is read afresh on each hover.
    ShowButton(m_SmartLayOutBtn, LiveWindowViewManager::GetWindowViewCount() > 1);
}

void LivingWindow::OnLivingHover() {
    Show(m_OperateTitleObj, true);
    if (!m_OperationBoardObj) return;
    // The tween is made on the first hover and kept by SetAutoKill(false), so OnOutLiving can run
    // the same one backwards. Leaving halfway therefore shrinks the board from its current size
    // instead of jumping. The link ties the tween's life to the window's object.
    if (!m_Tween.IsActive()) {
        m_Tween = tween::Scale(m_OperationBoardObj->transform(), 1.0f, LivingWindowShared::BoardDuration);
        m_Tween.SetEase(tween::Ease::OutCubic).SetAutoKill(false).SetLink(sceneObject());
    }
    m_Tween.PlayForward();
}

void LivingWindow::OnOutLiving() {
    Show(m_OperateTitleObj, false);
    // Before the first hover there is no tween and nothing to reverse.
    if (m_Tween.IsActive()) m_Tween.PlayBackwards();
}

void LivingWindow::CollectHandle() { OnOutLiving(); }

// isClose also decides whether smart layout is usable: white and enabled when true,
// m_AshSettingCol and disabled when false.
void LivingWindow::SetBtnState(bool isBlack, bool isClose) {
    if (m_MoveBarUIView) m_MoveBarUIView->SetBtnState(isBlack, isClose);
    if (m_SmartLayoutImage) m_SmartLayoutImage->SetColor(isClose ? engine::Color(1, 1, 1, 1) : m_AshSettingCol);
    if (m_SmartLayOutBtn) m_SmartLayOutBtn->SetEnabled(isClose);
    if (m_SmartLayoutVHover) {
        m_SmartLayoutVHover->IsHaveTip = isClose;
        // With IsHaveTip off the hover handlers no longer hide the tip either, so one that is open
        // at this moment has to be hidden here.
        if (!isClose) m_SmartLayoutVHover->SetTipObjState(false);
    }
}

// Exactly one of the two buttons is offered; true means theater mode can be entered.
void LivingWindow::SetTheatherBtnState(bool isTheather) {
    ShowButton(m_TheatherBtn, isTheather);
    ShowButton(m_ExitTheatherBtn, !isTheather);
}

void LivingWindow::OnAdd() {
    if (LivingWindowShared::OnAdd(*this, m_HangingPointObj, m_SingleListViewMaxCountDialogID)) OnOutLiving();
}

// The window is passed to the manager first, for the mode and then for the sorting, and only then
// is the theater view told to arrange. Without such a view the last step is skipped.
void LivingWindow::OnTheatherMode() {
    LiveWindowViewManager::SetLivingWindowTheatherMode(this);
    Send(LivingWindowEvents::TheaterLayout);
    LiveWindowViewManager::SetLivingWindowSort(this);
    if (engine::Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::TheaterMode)) view->SetTheaterMode();
}

// Restores its own button pair before asking the layout view to leave the mode, so the button is
// right even when no such view exists.
void LivingWindow::OnExitTheatherMode() {
    SetTheatherBtnState(true);
    if (engine::Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::LayOut)) view->SetExitTheatherMode();
}

void LivingWindow::OnSmartLayout() {
    Send(LivingWindowEvents::SmartLayout);
    LiveWindowViewManager::SetLivingWindowSort(this);
    if (engine::Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::LayOut)) view->SetSmartLayout();
}

// The flag means sound on or off, not a level. Without control of the player nothing changes, so
// the icons never show a state the player was not given.
void LivingWindow::SetVolume(bool isVolume) {
    if (!m_MediaPlayer || !m_MediaPlayer->HasControl()) return;
    m_MediaPlayer->SetMute(!isVolume);
    ShowVolumeState(isVolume);
}

void LivingWindow::ShowVolumeState(bool isVolume) {
    Show(m_VolumeIconObj, isVolume);
    Show(m_MuteIconObj, !isVolume);
    // The tip names what a click would do next, so it reads MuteText while the sound is on.
    if (m_TxtMuteTip) m_TxtMuteTip->SetText(isVolume ? MuteText : UnmuteText);
}

// Judges by the slider's value, not by the player's mute flag; a window without a slider counts as
// not muted.
bool LivingWindow::GetIsMute() const { return m_VolumSlider && m_VolumSlider->value() <= 0.0f; }

bool LivingWindow::IsLiving(const std::string& name) const { return m_ChannelInfo && m_ChannelInfo->Channel_Name == name; }

void LivingWindow::OnVolume() {
    if (!m_MediaPlayer || !m_MediaPlayer->HasControl()) return;
    Send(LivingWindowEvents::VolumeClick);
    if (m_MediaPlayer->IsMuted()) {
        // Unmuting with the slider at zero would stay silent, so it is raised to 0.7 first. Any
        // level above zero is kept.
        if (m_VolumSlider && m_VolumSlider->value() <= 0.0f) m_VolumSlider->SetValue(UnmuteVolume);
        // Unmuting goes through the manager with this window as argument, whereas muting below
        // touches only this window's player.
        LiveWindowViewManager::SetLivingWindowVolume(engine::Ref<LivingWindow>(this));
    } else {
        m_MediaPlayer->SetMute(true);
        ShowVolumeState(false);
    }
}

void LivingWindow::OnVolumeChange(float value) {
    // Zero is handled before the drag check, so it mutes through the manager however the slider
    // got there.
    if (value <= 0.0f) {
        LiveWindowViewManager::SetLivingWindowMuteVolume();
        return;
    }
    // Above zero only a real drag counts, as tracked in Update. Value changes made by code or by a
    // press without movement end here.
    if (!m_TouchMoved) return;
    if (m_VolumSlider) m_VolumSlider->SetFillValue(value);
    if (m_MediaPlayer && m_MediaPlayer->IsMuted()) {
        if (m_VolumSlider) m_VolumSlider->SetValue(0.0f);
        LiveWindowViewManager::SetLivingWindowVolume(engine::Ref<LivingWindow>(this));
    }
}

void LivingWindow::OnVolumeKey(const std::any&, const EventCenter::Args& args) {
    // Volume keys concern this window only while its volume view is hovered.
    if (!m_VolumeView || !m_VolumeView->IsInHoverState()) return;
    // The pointer form of any_cast gives null instead of throwing when the event carries something
    // other than a float.
    const float* volume = std::any_cast<float>(&args.param);
    if (!volume) return;
    if (*volume <= 0.0f) {
        LiveWindowViewManager::SetLivingWindowMuteVolume();
        return;
    }
    if (m_VolumSlider) {
        m_VolumSlider->SetFillValue(*volume);
        m_VolumSlider->SetValue(*volume);
    }
    LiveWindowViewManager::SetLivingWindowVolume(engine::Ref<LivingWindow>(this));
}

void LivingWindow::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        // A new press records its starting point and clears the drag flag.
        m_TouchMoved = false;
        m_TouchDownPos = ZVInput::GetTouch();
    } else if (ZVInput::GetButton(ControllerButton::TRIGGER)) {
        // The flag latches for the rest of the press: moving from (0.50, 0.50) to (0.505, 0.50) is
        // 0.005 and no drag, reaching (0.52, 0.50) is 0.02 and sets it, and returning to the start
        // does not clear it.
        if (!m_TouchMoved && (ZVInput::GetTouch() - m_TouchDownPos).Magnitude() > TouchMoveDistance) m_TouchMoved = true;
    }
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) m_TouchMoved = false;
    // The fill is emptied every frame while muted, so the bar looks silent.
    if (m_MediaPlayer && m_MediaPlayer->IsMuted() && m_VolumSlider) m_VolumSlider->SetFillValue(0.0f);
    const float deltaTime = engine::Time::deltaTime();
    // The glide runs first because facing depends on the new position; with smart layout on, the
    // facing then replaces the rotation the glide has set.
    LivingWindowShared::Glide(*this, deltaTime);
    LivingWindowShared::FaceHead(*this);
    m_NameFreshOffSetTime += deltaTime;
    // With the default of 300 the title is rebuilt about every five minutes.
    if (m_NameFreshOffSetTime >= m_NameFreshTime) {
        m_NameFreshOffSetTime = 0.0f;
        SetName();
    }
    // The waiting time, 30 seconds by default, runs only while both the background and the loading
    // icon show. When it is over the other icon replaces the loading one, and the stream is left
    // as it is.
    if (m_BgIcon && m_BgIcon->sceneObject()->activeSelf() && Shown(m_CloudLoadingObj)) {
        m_CloudTimeOffset += deltaTime;
        if (m_CloudTimeOffset >= m_CloudTime) {
            m_CloudTimeOffset = 0.0f;
            SetCloudIconState(false);
        }
    }
    // Being offline brings the background back each frame. Regaining the network does not hide it
    // here; that is left to OnPlay.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable && m_BgIcon)
        m_BgIcon->sceneObject()->SetActive(true);
}

void LivingWindow::CloseUI() {
    // Stops listening for volume keys at once, ahead of the later destruction.
    OnDisable();
    const std::int64_t duration = WholeSeconds() - m_LogTime;
    m_LogTime = 0;
    Bundle bundle;
    bundle.SetValue("name", m_ChannelInfo ? m_ChannelInfo->Channel_Name : std::string());
    bundle.SetValue("duration", duration);
    Send(LivingWindowEvents::CloseChannel, &bundle);
    // The manager is told while the window still exists; the object is destroyed after that.
    LiveWindowViewManager::DeleteWindowView(this);
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu
