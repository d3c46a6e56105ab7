/*
 * Drives the ride from the right panel while it shows time and calories and offers stop and pause.
 * While the state is Cycling, its Update calls the mediator's UpdateRidingData, which also finds
 * the end of the video, and then refreshes the texts. Open resets the display and starts a routine
 * that keeps the pause button disabled until the video plays. The slogan runs as a chain of its
 * own: a tween grows it, then a timer hides it.
 */
#include "apps/riding/panels/RidingRightWidget.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/RidingMediator.h"
#include "apps/riding/panels/RidingWidget.h"
#include "engine/routine/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/timing/DelayActionManager.h"
#include "tween/TransformTweens.h"
#include "ui/localization/Localization.h"

namespace dirudu {

bool RidingRightWidget::FindMediator() {
    if (m_RidingMediator) return true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_RidingMediator = facade ? facade->RetrieveMediator<RidingMediator>(RidingMediator::NAME) : nullptr;
    return m_RidingMediator != nullptr;
}

void RidingRightWidget::Start() {
    const engine::Ref<RidingRightWidget> self(this);
    if (m_StopBtn) m_StopBtn->ClickEvent = [self] {
            if (self) self.Get()->OnStopBtnClick();
        };
    if (m_PauseBtn) {
        m_PauseBtn->ClickEvent = [self] {
            if (self) self.Get()->OnPauseBtnClick();
        };
        // The picture that changes between play and pause is expected on the button's first child;
        // without a child the button works but keeps its look.
        if (m_PauseBtn->transform()->childCount() > 0)
            m_PlayImage = m_PauseBtn->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Image>();
    }
    if (!FindMediator()) ZVLogger::Error("[bicycle] RidingRightWidget start m_RidingMediator ==null!");
}

void RidingRightWidget::OnDestroy() {
    // A timer still pending is taken back; -1 stands for none.
    if (m_SloganTimer != -1)
        if (const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_SloganTimer);
    m_SloganTimer = -1;
    m_SloganTween.Kill();
}

void RidingRightWidget::Open() {
    ResetUI();
    // Second 0 then counts as already shown, so the texts from ResetUI stay until the video
    // reaches second 1.
    m_LastSecondTime = 0;
    FindMediator();
    TweenScaleWidget::Open();
    // The pause button waits, dimmed, until the video plays.
    StartCoroutine(PauseStateRoutine());
}

engine::Routine RidingRightWidget::PauseStateRoutine() {
    // One frame passes before the player is asked; if it plays by then, the button never goes
    // through the disabled state.
    co_await engine::NextFrame{};
    if (FindMediator() && m_RidingMediator->IsPlaying()) {
        SetPauseEnabled(true);
        co_return;
    }
    SetPauseEnabled(false);
    while (!(FindMediator() && m_RidingMediator->IsPlaying())) co_await engine::NextFrame{};
    SetPauseEnabled(true);
}

void RidingRightWidget::SetPauseEnabled(bool enabled) {
    if (!m_PauseBtn) return;
    if (enabled)
        m_PauseBtn->EntryEnableState();
    else
        m_PauseBtn->EntryDisableState();
}

void RidingRightWidget::Update() {
    const engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    if (!common || common->CurrentProgressState() != ProgressState::Cycling || !FindMediator()) return;
    // Runs before the playing check, because a finished video no longer plays and its end would
    // otherwise go unnoticed here.
    m_RidingMediator->UpdateRidingData(false, 0.0f);
    if (!m_RidingMediator->IsPlaying()) return;
    m_CurrentSecond = static_cast<int>(m_RidingMediator->GetCurrentPlaySecond());
    // The second is cut to a whole number, so 61.2 and 61.9 both give 61 and the texts are set
    // once per second instead of every frame.
    if (m_CurrentSecond == m_LastSecondTime) return;
    if (m_PlayTimeText) m_PlayTimeText->SetText(RidingWidget::TimeText(m_CurrentSecond));
    if (m_CaloriesText) m_CaloriesText->SetText(RidingWidget::CaloriesText(static_cast<float>(m_CurrentSecond)));
    m_LastSecondTime = m_CurrentSecond;
}

void RidingRightWidget::OnStopBtnClick() {
    if (!FindMediator()) return;
    m_RidingMediator->Stop();
    // The player is stopped first, then the ride is reported as ended by the rider.
    m_RidingMediator->SendRideComplete(MediaPlayerStopType::Active);
}

void RidingRightWidget::OnPauseBtnClick() {
    if (!FindMediator()) return;
    // Read before the switch, since the picture and text below depend on the state the click
    // found. They show what the next click does: after pausing, the play picture and the resume
    // title.
    const bool playing = m_RidingMediator->IsPlaying();
    if (playing)
        m_RidingMediator->Pause();
    else
        m_RidingMediator->Play();
    if (m_PlayImage) m_PlayImage->SetSprite(playing ? m_PlaySprite : m_PauseSprite);
    if (m_PauseText) m_PauseText->SetText(Localization::GetText(playing ? "bicycle_resume_title" : "bicycle_pause_title"));
}

void RidingRightWidget::ResetUI() {
    if (m_PlayImage) m_PlayImage->SetSprite(m_PauseSprite);
    if (m_CaloriesText) m_CaloriesText->SetText("");
    if (m_PlayTimeText) m_PlayTimeText->SetText("00:00");
}

void RidingRightWidget::PopSlogan() {
    if (!m_SloganTransform) return;
    m_SloganTransform->sceneObject()->SetActive(true);
    m_SloganTransform->SetLocalScale(engine::Vector3::zero);
    // A pop still growing is stopped, so two tweens do not work on the same scale.
    m_SloganTween.Kill();
    const engine::Ref<RidingRightWidget> self(this);
    m_SloganTween = tween::Scale(m_SloganTransform, 1.0f, kSloganPopSeconds).OnComplete([self] {
        const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
        if (!self || !timers) return;
        // An earlier pop's pending hide is removed before the new one is set, so m_SloganTimer
        // refers to the only timer left.
        if (self->m_SloganTimer != -1) timers->RemoveDelayEvent(self->m_SloganTimer);
        self.Get()->m_SloganTimer = timers->AddDelayEvent(
            [self] {
                if (!self) return;
                // The timer has fired, so its id is forgotten and neither the next pop nor
                // OnDestroy tries to remove it.
                self.Get()->m_SloganTimer = -1;
                if (self->m_SloganTransform) self->m_SloganTransform->sceneObject()->SetActive(false);
            },
            kSloganStaySeconds);
    });
}

}  // namespace dirudu
