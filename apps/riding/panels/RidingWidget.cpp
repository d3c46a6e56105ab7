/*
 * Runs the ride screen from opening to closing. Open and SetInviteeViewState both go through
 * Initialized, which rebinds the controls and resets the texts; after that Update, while the
 * progress state is Cycling, turns the player's position into texts and a progress bar and tests
 * the pointer ray that fades the views. The button handlers drive the ride through RidingMediator
 * and, in a share channel, send the new state to the users as a JSON message. MediaPlayerState is
 * the receiving side and applies such a state to the local ride.
 */
#include "apps/riding/panels/RidingWidget.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/RidingAnimalWidget.h"
#include "apps/riding/panels/RidingMediator.h"
#include "apps/riding/panels/RidingSlider.h"
#include "apps/riding/routes/TerrainItem.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ShareSignIn.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "home/shell/window/MovableWidget.h"
#include "apps/share/signals/ShareType.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/FacadeRefer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "tween/MaterialTweens.h"
#include "tween/UITweens.h"

namespace dirudu {

namespace {

constexpr std::int16_t kCyclingShareType = 20010;
constexpr std::int16_t kMediaStateMsgId = 30002;
const engine::Color kDimmed(0.5f, 0.5f, 0.5f, 1.0f);

bool InChannel() {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom();
}

// Stricter than InChannel. Only the stop button asks this, so a member who is not the homeowner
// ends the ride without sending anything, while play and pause are sent by any member.
bool OwnsChannel() {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom() && share->IsHomeowner();
}

std::string Padded(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string RidingWidget::TimeText(int seconds) {
    // Minutes within the hour: 3725 seconds is 62 whole minutes less 1 * 60, so 2, and the text
    // becomes "1:02:05". The hour part first appears at 3600; 3599 still gives "59:59".
    const int minutes = seconds / 60 - (seconds / 3600) * 60;
    std::string text = seconds > 3599 ? std::to_string(seconds / 3600) + ":" : std::string();
    return text + Padded(minutes) + ":" + Padded(seconds % 60);
}

std::string RidingWidget::CaloriesText(float seconds) {
    char text[32];
    // The rate is per minute, so 90 seconds yields one and a half times CaloriesPerMinute.
    // snprintf is bounded by the buffer's size.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(BicycleDataProxy::CaloriesPerMinute * seconds / 60.0f));
    return text;
}

std::string RidingWidget::MediaStateMessage(int state) {
    // ordered_json writes keys in insertion order, so state 1 gives
    // {"type":"k_Type_Media_State","data":1}; the plain json type would sort "data" first. The
    // dumped text is then carried as a string in the outer message.
    nlohmann::ordered_json body;
    body["type"] = "k_Type_Media_State";
    body["data"] = state;
    IMMessageData message;
    message.msgShareType = kCyclingShareType;
    message.msgId = kMediaStateMsgId;
    message.msgBody = body.dump();
    return message.ToJson();
}

void RidingWidget::Awake() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
}

void RidingWidget::OnDestroy() {
    RemoveListeners();
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

bool RidingWidget::IsOpen() const { return sceneObject()->activeSelf(); }

engine::Ref<engine::Transform> RidingWidget::SelfTransform() { return transform(); }

// The mediator is looked up on first need and kept from then on. While the facade or the mediator
// is missing this returns false and the next call tries again, so callers must test the result
// before using m_RidingMediator.
bool RidingWidget::FindMediator() {
    if (m_RidingMediator) return true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_RidingMediator = facade ? facade->RetrieveMediator<RidingMediator>(RidingMediator::NAME) : nullptr;
    return m_RidingMediator != nullptr;
}

// Finds the child by its name under the centre view, so the names passed here must match the
// scene's. An unknown name is passed over silently.
void RidingWidget::ShowChild(const char* name, bool shown) {
    if (!m_CenterView) return;
    if (engine::Ref<engine::Transform> child = m_CenterView->transform()->Find(name)) child->sceneObject()->SetActive(shown);
}

void RidingWidget::FadeInPanel() {
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetAlpha(0.0f);
    // A reopened panel may still have its earlier fade pending; killing it keeps two tweens from
    // writing the same alpha. The new one waits 1 second and runs 0.5, so the panel is fully
    // visible 1.5 seconds after opening.
    m_PanelTween.Kill();
    m_PanelTween = tween::Fade(m_CanvasGroup, 1.0f, kFadeSeconds).SetDelay(kOpenFadeDelay);
}

void RidingWidget::Open() {
    sceneObject()->SetActive(true);
    if (m_ShareBtn) m_ShareBtn->sceneObject()->SetActive(true);
    Initialized();
    SwitchCenterView(true, 1.0f, false);
    SwitchTopView(true, 1.0f);
    SwitchBottomView(true, 1.0f);
    if (m_HoverBoxCollider) m_HoverBoxCollider->SetEnabled(true);
    FadeInPanel();
    // Has to follow the activation above, which shows the button whatever the configuration says.
    if (!ScreenShareConfig::BicycleShareEnable && m_ShareBtn) m_ShareBtn->sceneObject()->SetActive(false);
}

void RidingWidget::Initialized() {
    // Opening can happen again without a Close between. Slider listeners and the share
    // subscription add up, so without this a second opening would run their handlers twice.
    RemoveListeners();
    const engine::Ref<RidingWidget> self(this);
    // Assigning ClickEvent replaces the button's single handler. Buttons left unset in the scene
    // are skipped, and the handler checks its reference to the widget before calling the method.
    const auto bind = [&self](const engine::Ref<ButtonInteractive>& button, void (RidingWidget::*action)()) {
        if (button) button->ClickEvent = [self, action] {
            if (self) (self.Get()->*action)();
        };
    };
    bind(m_ResolutionUp, &RidingWidget::RaiseResolution);
    bind(m_ResolutionDown, &RidingWidget::DropResolution);
    bind(m_StopBtn, &RidingWidget::OnStopBtnClick);
    bind(m_PlayBtn, &RidingWidget::OnPlayBtnClick);
    bind(m_PauseBtn, &RidingWidget::OnPasueBtnClick);
    if (m_ShareBtn) m_ShareToken = m_ShareBtn->OnClick.Subscribe([self] {
        if (self) self.Get()->OnShareBtnClick();
    });
    ShowChild("StopBtn", true);
    ShowChild("PlayBtn", false);
    ShowChild("PauseBtn", true);
    ResetRidingUI();
    // Must come after ResetRidingUI, whose UpdateRegion call is what fetches the current player.
    if (m_MediaPlayer && m_VolumeSlider) m_MediaPlayer->SetVolume(m_VolumeSlider->value());
    if (m_BrightnessSlider) m_BrightnessSlider->SetValue(1.0f);
    if (m_BrightnessSlider) m_BrightnessSlider->onValueChanged().AddListener([self](float value) {
        if (self && self.Get()->m_CurveScreen) self.Get()->m_CurveScreen->SetFloat("_Brightness", value);
    });
    if (m_VolumeSlider) m_VolumeSlider->onValueChanged().AddListener([self](float value) {
        if (self && self.Get()->m_MediaPlayer) self.Get()->m_MediaPlayer->SetVolume(value);
    });
}

void RidingWidget::RemoveListeners() {
    for (const engine::Ref<ButtonInteractive>& button : {m_StopBtn, m_PlayBtn, m_PauseBtn, m_ResolutionUp, m_ResolutionDown})
        if (button) button->ClickEvent = nullptr;
    if (m_BrightnessSlider) m_BrightnessSlider->onValueChanged().RemoveAllListeners();
    if (m_VolumeSlider) m_VolumeSlider->onValueChanged().RemoveAllListeners();
    // Token 0 stands for no subscription. Clearing it afterwards makes a repeated call harmless,
    // which matters because Initialized, Close and OnDestroy can each run this in turn.
    if (m_ShareBtn && m_ShareToken != 0) m_ShareBtn->OnClick.Unsubscribe(m_ShareToken);
    m_ShareToken = 0;
}

void RidingWidget::ResetRidingUI() {
    if (m_CaloriesText) m_CaloriesText->SetText("0");
    if (m_PlayTimeText) m_PlayTimeText->SetText("00:00");
    m_CurrentSecond = 0;
    // Agrees with the "00:00" just shown, so the first rewrite of the texts comes when the ride
    // reaches second 1.
    m_LastSecondTime = 0;
    // Runs before the mediator check so that place, terrain and progress are refreshed even when
    // no mediator is found. It also supplies the item data used for the resolution buttons below.
    UpdateRegion();
    if (!FindMediator()) return;
    m_RidingMediator->UpdateBottomWhenOpen();
    const char* resolution = m_RidingMediator->GetCurrentPlayingResolution();
    if (m_ResolutionText) m_ResolutionText->SetText(resolution ? resolution : "");
    if (m_BicycleItemData) {
        if (m_ResolutionDown) m_ResolutionDown->SetEnabled(m_BicycleItemData->CanDrop());
        if (m_ResolutionUp) m_ResolutionUp->SetEnabled(m_BicycleItemData->CanRaise());
    }
}

void RidingWidget::UpdateRegion() {
    // When there is no current ride to read, the place texts, terrain row and progress bar keep
    // what they showed before.
    if (!ReadCurrentRide(m_MediaPlayer, m_BicycleItemData)) return;
    if (m_CityText) m_CityText->SetText(m_BicycleItemData->resourceConfigName);
    if (m_CountryText) m_CountryText->SetText(m_BicycleItemData->country);
    TerrainItem::ShowRow(m_TerrainItemArray, m_OnlyOneTerrainItem,
                         m_BicycleItemData->configTags.value_or(std::vector<std::string>()));
    if (m_ProgressImg) m_ProgressImg->SetFillAmount(0.0f);
}

void RidingWidget::Update() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    // Outside the Cycling state nothing below runs: the texts stand still and the pointer no
    // longer changes the views.
    if (!common || common->CurrentProgressState() != ProgressState::Cycling) return;
    if (FindMediator()) {
        m_RidingMediator->UpdateRidingData(BicycleModule::s_ShareInvitee, m_BeginSecond);
        if (m_MediaPlayer && m_MediaPlayer->IsPlaying()) {
            // An invitee's ride starts at the second it joined: joined at 120 with the player now
            // at 185 gives 65, shown as "01:05". Calories follow from the same difference.
            const float second = m_MediaPlayer->GetCurrentSecond() - (BicycleModule::s_ShareInvitee ? m_BeginSecond : 0.0f);
            m_CurrentSecond = static_cast<int>(second);
            if (m_CurrentSecond != m_LastSecondTime) {
                if (m_PlayTimeText) m_PlayTimeText->SetText(TimeText(m_CurrentSecond));
                if (m_CaloriesText) m_CaloriesText->SetText(CaloriesText(static_cast<float>(m_CurrentSecond)));
                m_LastSecondTime = m_CurrentSecond;
            }
        }
    }
    // The bar uses the player's raw position, so an invitee sees how far the video is and not its
    // own riding time. The duration test prevents a division by zero.
    if (m_MediaPlayer && m_ProgressImg && m_MediaPlayer->GetDurationSecond() > 0.0f)
        m_ProgressImg->SetFillAmount(m_MediaPlayer->GetCurrentSecond() / m_MediaPlayer->GetDurationSecond());
    PointerTest();
}

void RidingWidget::PointerTest() {
    if (!m_HoverBoxCollider) return;
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    bool hit = false;
    if (raycaster) {
        engine::RaycastHit hitInfo;
        // The ray starts at the raycaster's position along its forward direction and counts only
        // within kHoverDistance. Without a raycaster the result stays a miss.
        hit = m_HoverBoxCollider->Raycast(engine::Ray(raycaster->transform()->position(), raycaster->transform()->forward()), hitInfo,
                                          kHoverDistance);
    }
    // Only a change goes further. Calling OnRayCastHover on each frame would kill and restart the
    // fades over and over, so they would never finish.
    if (hit == m_IsPointAtVideo) return;
    m_IsPointAtVideo = hit;
    OnRayCastHover(hit, true);
}

void RidingWidget::OnRayCastHover(bool state, bool hasColor) {
    if (m_CenterView) m_CenterView->SetInteractable(state);
    const float from = m_CenterView ? m_CenterView->alpha() : 0.0f;
    const float to = state ? 1.0f : 0.0f;
    m_CenterTween.Kill();
    m_BottomTween.Kill();
    if (m_CenterView) m_CenterTween = tween::Fade(m_CenterView, to, kFadeSeconds);
    if (m_BottomView) {
        // The bottom view takes the centre's present alpha so that both fade from the same value,
        // even when a previous fade was cut short halfway. With no centre view it starts from 0.
        m_BottomView->SetAlpha(from);
        m_BottomTween = tween::Fade(m_BottomView, to, kFadeSeconds);
    }
    if (hasColor && m_CurveScreen) {
        m_ColorTween.Kill();
        // The colour is first set to the end it leaves, then tweened to the other: pointing at the
        // video goes from white to half grey, looking away goes from half grey to white. Callers
        // that pass hasColor as false leave the colour alone.
        m_CurveScreen->SetColor("_Color", state ? engine::Color(1, 1, 1, 1) : kDimmed);
        m_ColorTween = tween::ColorTo(m_CurveScreen, "_Color", state ? kDimmed : engine::Color(1, 1, 1, 1), kFadeSeconds);
    }
}

void RidingWidget::SwitchHoverState(bool state, bool hasFront) {
    // Without hasFront only the collider is switched, and the views and the move button keep their
    // state.
    if (hasFront) {
        SwitchMoveBtnState(state);
        OnRayCastHover(state, false);
    }
    if (m_HoverBoxCollider) m_HoverBoxCollider->SetEnabled(state);
}

void RidingWidget::SwitchCenterView(bool state, float alpha, bool needTween) {
    if (!m_CenterView) return;
    m_CenterView->sceneObject()->SetActive(state);
    // A hover fade still running would overwrite the alpha chosen here, so it is stopped in both
    // cases. With needTween the fade begins at the current alpha.
    m_CenterTween.Kill();
    if (needTween)
        m_CenterTween = tween::Fade(m_CenterView, alpha, kFadeSeconds);
    else
        m_CenterView->SetAlpha(alpha);
}

void RidingWidget::SwitchTopView(bool state, float alpha) {
    if (!m_TopView) return;
    m_TopView->sceneObject()->SetActive(state);
    m_TopView->SetAlpha(alpha);
}

void RidingWidget::SwitchBottomView(bool state, float alpha) {
    if (!m_BottomView) return;
    // OnRayCastHover also tweens this group, so its fade has to end before a fixed alpha is set.
    // The top view has no tween and needs no such step.
    m_BottomTween.Kill();
    m_BottomView->sceneObject()->SetActive(state);
    m_BottomView->SetAlpha(alpha);
}

void RidingWidget::SwitchMoveBtnState(bool state) {
    if (m_MoveBtn) m_MoveBtn->SetActive(state);
}

void RidingWidget::RaiseResolution() {
    if (!FindMediator()) return;
    // The centre is hidden for the length of the switch and comes back, faded in, when the
    // mediator runs the callback. Until then its buttons cannot be clicked.
    SwitchCenterView(false, 0.0f, false);
    bool max = false;
    const engine::Ref<RidingWidget> self(this);
    const std::string label = m_RidingMediator->RaiseResolution(max, [self] {
        if (self) self.Get()->SwitchCenterView(true, 1.0f, true);
    });
    if (m_ResolutionText) m_ResolutionText->SetText(label);
    // The mediator reports through max that the top step is reached, which closes this direction.
    // Having gone up one step, going down is possible again.
    if (max && m_ResolutionUp) m_ResolutionUp->SetEnabled(false);
    if (m_ResolutionDown) m_ResolutionDown->SetEnabled(true);
    // Puts the slider's volume back on the player once the switch has been requested.
    if (m_MediaPlayer && m_VolumeSlider) m_MediaPlayer->SetVolume(m_VolumeSlider->value());
}

void RidingWidget::DropResolution() {
    if (!FindMediator()) return;
    SwitchCenterView(false, 0.0f, false);
    bool min = false;
    const engine::Ref<RidingWidget> self(this);
    const std::string label = m_RidingMediator->DropResolution(min, [self] {
        if (self) self.Get()->SwitchCenterView(true, 1.0f, true);
    });
    if (m_ResolutionText) m_ResolutionText->SetText(label);
    // The mirror of RaiseResolution: min closes the way down, and the way up is opened.
    if (min && m_ResolutionDown) m_ResolutionDown->SetEnabled(false);
    if (m_ResolutionUp) m_ResolutionUp->SetEnabled(true);
    if (m_MediaPlayer && m_VolumeSlider) m_MediaPlayer->SetVolume(m_VolumeSlider->value());
}

void RidingWidget::OnStopBtnClick() {
    SwitchCenterView(false, 0.0f, false);
    // Keeps the pointer test from finding the video once the ride has ended; Open and
    // SetInviteeViewState enable the collider again.
    if (m_HoverBoxCollider) m_HoverBoxCollider->SetEnabled(false);
    if (FindMediator()) {
        m_RidingMediator->Stop();
        m_RidingMediator->SendRideComplete(MediaPlayerStopType::Active);
    }
    if (OwnsChannel()) {
        RidingAnimalWidget::SetAnimals("Walk");
        // The owner is left out because its own ride was already stopped above.
        SendMediaState(2, true);
    }
}

void RidingWidget::OnPlayBtnClick() {
    // During a stall the whole click is dropped: no button changes and no state is sent, so the
    // other users stay in step with this screen.
    if (m_MediaPlayer && m_MediaPlayer->IsPlaybackStalled()) return;
    if (FindMediator() && !m_RidingMediator->IsPlaying()) {
        m_RidingMediator->Play();
        ShowChild("StopBtn", true);
        ShowChild("PlayBtn", false);
        ShowChild("PauseBtn", true);
    }
    // Stands outside the IsPlaying test, so the state is sent even if the ride was already playing
    // here.
    if (InChannel()) {
        RidingAnimalWidget::SetAnimals("Run");
        SendMediaState(1, false);
    }
}

void RidingWidget::OnPasueBtnClick() {
    if (m_MediaPlayer && m_MediaPlayer->IsPlaybackStalled()) return;
    if (FindMediator()) m_RidingMediator->Pause();
    // Exactly one of play and pause is shown; OnPlayBtnClick swaps them back.
    ShowChild("StopBtn", true);
    ShowChild("PlayBtn", true);
    ShowChild("PauseBtn", false);
    if (InChannel()) {
        RidingAnimalWidget::SetAnimals("Walk");
        SendMediaState(0, false);
    }
}

void RidingWidget::SendMediaState(int state, bool skipOwner) {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    const std::string message = MediaStateMessage(state);
    for (const auto& [uid, user] : share->AgoraUserDataDic()) {
        (void)uid;
        // Empty entries are skipped, and with skipOwner so is the account that owns the channel.
        // The message is built once and sent to each remaining user.
        if (!user || (skipOwner && user->UserId() == share->ChannelOwnerAccountId())) continue;
        ShareIMSDK::MsgSendNewMsg(user->UserId(), message, nullptr);
        ZVLogger::Info("[share] ride media state " + std::to_string(state) + " sent to " + user->UserId());
    }
}

void RidingWidget::MediaPlayerState(int state) {
    if (!FindMediator()) return;
    static constexpr const char* kFollowed[] = {"pauses", "plays", "stops"};
    // The range test guards the array index. A state such as 3 logs nothing and ends in the
    // default case.
    if (state >= 0 && state < 3) ZVLogger::Info(std::string("[bicycle] the shared ride ") + kFollowed[state] + " with its owner");
    // Acts on the mediator directly and not through the button handlers, which would send the
    // state out to the channel again.
    switch (state) {
        case 0:
            RidingAnimalWidget::SetAnimals("Walk");
            m_RidingMediator->Pause();
            break;
        case 1:
            RidingAnimalWidget::SetAnimals("Run");
            m_RidingMediator->Play();
            break;
        case 2:
            m_RidingMediator->Stop();
            m_RidingMediator->SendRideComplete(MediaPlayerStopType::Active);
            RidingAnimalWidget::SetAnimals("Walk");
            break;
        default: break;
    }
}

void RidingWidget::SetInviteeViewState() {
    RemoveListeners();
    sceneObject()->SetActive(true);
    Initialized();
    // Initialized has just shown the stop and pause buttons, so hiding them must come after it.
    ShowChild("StopBtn", false);
    ShowChild("PlayBtn", false);
    ShowChild("PauseBtn", false);
    if (m_ShareBtn) m_ShareBtn->sceneObject()->SetActive(false);
    SwitchCenterView(true, 1.0f, false);
    SwitchTopView(true, 1.0f);
    SwitchBottomView(true, 1.0f);
    if (m_HoverBoxCollider) m_HoverBoxCollider->SetEnabled(true);
    SwitchMoveBtnState(true);
    FadeInPanel();
    // Read after Initialized has fetched the player. Update subtracts this from the player's
    // position for an invitee; with no player the count starts from 0.
    m_BeginSecond = m_MediaPlayer ? m_MediaPlayer->GetCurrentSecond() : 0.0f;
}

void RidingWidget::OnShareBtnClick() {
    ZVLogger::Info("[share] share button click!");
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // Kept as the share asks: a missing share engine reads as a channel already joined.
    if (!share || share->InRoom()) {
        QuestionDialog_Common::Builder().SetTextContent("share_already_in_channel", "common_confirm", "", true).Create();
        return;
    }
    // An attempt that fails this check ends here, before the share module is touched and before
    // the click is logged for analytics.
    if (!SignedInForShare()) return;
    // The facade is fetched only once its core is known to exist; otherwise the click leaves an
    // error in the log.
    if (!mvc::Facade::HasCore(ScreenShareModule::NAME)) {
        ZVLogger::Error("[share] OnShareButtonClick ScreenShareModule ==null");
    } else {
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
        if (share->SufficeConditions()) {
            // The share panels go before the riding window.
            if (const auto ride = facade->RetrieveMediator<ShareBicycleMediator>(ShareBicycleMediator::NAME))
                ride->SetMoveableWidget(sceneObject()->GetComponentInParent<MovableWidget>());
            if (facade->RetrieveMediator(ScreenShareMediator::NAME))
                facade->SendNotification(ScreenShareMediator::OpenShareInputPanel, ShareType::Cycling);
        } else {
            facade->SendNotification(ScreenShareMediator::NotSufficeShareCondition);
        }
    }
    // Reached after both branches above, so clicks that could not open the share panel are counted
    // too.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_share_enty");
}

void RidingWidget::Close() {
    sceneObject()->SetActive(false);
    // The next opening binds everything again through Initialized.
    RemoveListeners();
}

}  // namespace dirudu
