/*
 * Leads the user through a calibration of the head's pitch, first looking up and then down, while
 * ZVIMUCalibrationManager holds the state of the run. The start button begins a run; Update then
 * compares the pitch with the target, starts a phase when the head is near enough and feeds the
 * masks, hints and toggles. The manager reports a phase's end to OnPhaseFinish. RefreshUI picks
 * the page and its texts from the manager's state, so it has to follow a change of that state
 * while the page is open. Closing the page stops the run and gives the main menu and the
 * controller functions back.
 */
#include "home/dialogs/imu/UICompImuCalibration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/HomeShellCalls.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"
#include "ui/audio/SEManager.h"
#include "ui/components/UICompDynMask.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"

namespace dirudu {

namespace {

using State = ZVIMUCalibrationManager::State;
using Phase = ZVIMUCalibrationPhase;

constexpr const char* k_StartEvent = "s_imu_calibration_enty_start";

DataAnalysisSystem* Analytics() { return DataAnalysisManager::System(); }

// In Running no phase is under way and Update waits for the head to reach the next target; the
// other two belong to a phase already started. All three show the running page and count against
// the time limit.
bool IsRunning(State state) { return state == State::Running || state == State::PhaseRunning || state == State::PhaseFinishing; }

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Key(const engine::Ref<TMPUGUILocalizationTarget>& text, const char* key) {
    if (text) text->UpdateKey(key);
}

void Rebuild(const engine::Ref<engine::RectTransform>& layout) {
    if (layout) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
}

// Zero stands for no listener, so a missing button needs no special case here or in Unbind.
engine::EventToken Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    return button ? button->onClick().AddListener(std::move(action)) : 0;
}

void Unbind(const engine::Ref<engine::Button>& button, engine::EventToken token) {
    if (button && token) button->onClick().RemoveListener(token);
}

}  // namespace

void UICompImuCalibration::OnCreate() {
    engine::Ref<UICompImuCalibration> self(this);
    m_StartToken = Bind(m_BtnStart, [self] {
        if (self) self->OnClickStart();
    });
    // One handler serves both buttons, so leaving after a finished run takes the same way out as
    // breaking one off.
    const auto close = [self] {
        if (self) self->Close();
    };
    m_CloseToken = Bind(m_BtnClose, close);
    m_FinishToken = Bind(m_BtnFinish, close);
    m_Manager = &ZVIMUCalibrationManager::Instance();
}

void UICompImuCalibration::OnDestroy() {
    Unbind(m_BtnStart, m_StartToken);
    Unbind(m_BtnClose, m_CloseToken);
    Unbind(m_BtnFinish, m_FinishToken);
    m_StartToken = m_CloseToken = m_FinishToken = 0;
    // A run still going must not outlast the page that drives it.
    if (m_Manager) m_Manager->Stop();
}

void UICompImuCalibration::SetControllerExtras(bool enabled) {
    CustomiseControllerExtendHandler::SetEnable0DOF(enabled);
    CustomiseControllerExtendHandler::SetEnableTakeBack(enabled);
    CustomiseControllerExtendHandler::SetEnableCalibration(enabled);
}

void UICompImuCalibration::OnOpen() {
    // OnClose undoes both the hidden menu and the disabled controller functions, so a change here
    // needs its counterpart there.
    HomeShellCalls::Get().HideMainMenu();
    RefreshUI();
    SetControllerExtras(false);
}

void UICompImuCalibration::OnClose() {
    if (m_Manager) {
        // Read before Stop below, because the choice of event depends on it. A finished run logs
        // its end, one broken off logs the phase it had reached (2 once looking up is done,
        // otherwise 1), and a page closed without a run logs nothing.
        const State state = m_Manager->CurState();
        if (DataAnalysisSystem* analytics = Analytics()) {
            if (state == State::Finish)
                analytics->LogEndEvent("s_imu_calibration_finish", k_StartEvent);
            else if (state != State::None)
                analytics->LogEvent("s_imu_calibration_quit", "phase",
                                    static_cast<std::int32_t>(m_Manager->IsPhaseFinish(Phase::PitchUp) ? 2 : 1));
        }
        // Clears both phases, so the next run starts looking up.
        m_Manager->Stop();
    }
    HomeShellCalls::Get().ShowMainMenu();
    SetControllerExtras(true);
}

void UICompImuCalibration::OnClickStart() {
    // Only an idle manager may start, so a second click during a run leaves its start time and
    // phases alone.
    if (!m_Manager || m_Manager->CurState() != State::None) return;
    m_StartTime = engine::Time::realtimeSinceStartup();
    m_Manager->Start(AppSettings::imuCalibrationPitchDelta(), AppSettings::imuCalibrationPhaseLastTime());
    if (DataAnalysisSystem* analytics = Analytics()) analytics->LogStartEvent(k_StartEvent);
    RefreshUI();
}

float UICompImuCalibration::TargetDegree(Phase phase) {
    switch (phase) {
        case Phase::PitchUp: return AppSettings::imuCalibrationPitchUp();
        case Phase::PitchDown: return AppSettings::imuCalibrationPitchDown();
        default: return 0.0f;
    }
}

void UICompImuCalibration::Update() {
    if (!m_Manager || !IsRunning(m_Manager->CurState())) return;
    // The limit covers the whole run and not each phase, since m_StartTime is set on the start
    // click only.
    if (engine::Time::realtimeSinceStartup() - m_StartTime > AppSettings::imuCalibrationOutOfTime()) {
        HomeHUDToast::ShowToast(Localization::GetText(TOAST_OUT_OF_TIME), TOAST_SECONDS);
        m_Manager->Stop();
        RefreshUI();
        if (DataAnalysisSystem* analytics = Analytics()) analytics->LogEvent("s_imu_calibration_outoftime");
        return;
    }
    const float pitch = m_Manager->QueryPitch();
    float target = 0.0f;
    if (m_Manager->CurState() == State::Running) {
        const Phase next = m_Manager->NextPhase();
        target = TargetDegree(next);
        // With a target of 20 and a tolerance of 5, a pitch from 15 to 25 starts the phase.
        if (std::fabs(target - pitch) <= AppSettings::imuCalibrationPitchDelta()) StartPhase(next, target);
    } else {
        target = TargetDegree(m_Manager->RunningPhase());
    }
    // The view asks for the state again, so a phase started just above already counts in this
    // update.
    UpdatePhaseView(pitch, target);
}

void UICompImuCalibration::StartPhase(Phase phase, float targetDegree) {
    // TargetDegree gives 0 for None, which a level head would meet, so None must not start a
    // phase; the page is only refreshed.
    if (phase != Phase::None && m_Manager) {
        engine::Ref<UICompImuCalibration> self(this);
        m_Manager->StartPhase(phase, targetDegree, [self](Phase finished, bool afterFinishWait) {
            if (self) self->OnPhaseFinish(finished, afterFinishWait);
        });
    }
    RefreshUI();
}

void UICompImuCalibration::UpdatePhaseView(float curPitchDeg, float targetDegree) {
    const float delta = AppSettings::imuCalibrationPitchDelta();
    const float d = std::fabs(curPitchDeg - targetDegree);
    float v = 0.0f;
    const bool reached = d <= delta;
    if (reached) {
        SetShown(m_BlinkHintUp, false);
        SetShown(m_BlinkHintDown, false);
    } else {
        // The distance beyond the tolerance, with 10 degrees for a full mask. For a target of 20
        // and a tolerance of 5, a pitch of 8 gives (12 - 5) / 10 = 0.7, turned to -0.7 because it
        // lies below; a pitch of 40 gives 1.5, which the mask receives as 1.
        v = (d - delta) / 10.0f;
        if (curPitchDeg < targetDegree) v = -v;
        // Above the target the head must come down, below it up.
        SetShown(m_BlinkHintDown, v > 0.0f);
        SetShown(m_BlinkHintUp, v < 0.0f);
    }
    if (m_PhaseMaskStep1) m_PhaseMaskStep1->ChangeMaskValue(std::clamp(v, -1.0f, 1.0f));
    const State state = m_Manager ? m_Manager->CurState() : State::None;
    // The first step stays ticked while the phase is finishing, even if the head has already left
    // the target.
    if (m_TogPhaseStatsStep1) m_TogPhaseStatsStep1->SetIsOn(reached || state == State::PhaseFinishing);
    if (m_TogPhaseStatsStep2) m_TogPhaseStatsStep2->SetIsOn(state == State::PhaseFinishing);
    // The rate is divided by 100 for the mask, so 40 becomes 0.4.
    if (m_PhaseMaskStep2) m_PhaseMaskStep2->ChangeMaskValue(m_Manager ? static_cast<float>(m_Manager->PhaseRate()) / 100.0f : 0.0f);
}

void UICompImuCalibration::OnPhaseFinish(Phase phase, bool afterFinishWait) {
    // Sound and analytics belong to the report without the wait flag, so the one after the wait
    // does not announce the phase again; the refresh follows both.
    if (!afterFinishWait) {
        if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Play(SOUND_PHASE_FINISH, 1.0f, 0.0f, 1.0f, false);
        ZVLogger::Info(std::string("[UICompImuCalibration] OnPhaseFinish: phase=") + ToString(phase) + ", evt=" +
                       (afterFinishWait ? "True" : "False"));
        if (DataAnalysisSystem* analytics = Analytics())
            analytics->LogEndEvent(phase == Phase::PitchUp ? "s_imu_calibration_phase_up_finish" : "s_imu_calibration_phase_down_finish",
                                   k_StartEvent);
    }
    RefreshUI();
}

void UICompImuCalibration::RefreshUI() {
    if (!m_Manager) return;
    const State state = m_Manager->CurState();
    ZVLogger::Info(std::string("[UICompImuCalibration] success: ") + (m_Manager->Success() ? "True" : "False") + ", State: " +
                   ToString(state) + ", Phase: " + ToString(m_Manager->RunningPhase()));
    SetShown(m_StartPage, state == State::None);
    SetShown(m_RunningPage, IsRunning(state));
    SetShown(m_FinishPage, state == State::Finish);
    // The finish button has the same close handler, so this one is not needed once the run is
    // finished.
    if (m_BtnClose) SetShown(m_BtnClose->sceneObject(), state != State::Finish);
    if (IsRunning(state)) {
        // This alone picks the texts and the image: until looking up is done the page shows the up
        // texts and the first image, afterwards the down texts and the second, even before the
        // down phase has started.
        const bool upDone = m_Manager->IsPhaseFinish(Phase::PitchUp);
        Key(m_TextPhaseTitle, upDone ? "imu_calibration_phase_down_title" : "imu_calibration_phase_up_title");
        for (const auto& text : {m_TextPhaseStep1, m_TextPhaseStep1_})
            Key(text, upDone ? "imu_calibration_phase_down_step_1" : "imu_calibration_phase_up_step_1");
        for (const auto& text : {m_TextPhaseStep2, m_TextPhaseStep2_})
            Key(text, upDone ? "imu_calibration_phase_down_step_2" : "imu_calibration_phase_up_step_2");
        Key(m_TextPhaseHint, upDone ? "imu_calibration_phase_down_hint" : "imu_calibration_phase_up_hint");
        if (m_ImgPhase1) m_ImgPhase1->SetEnabled(!upDone);
        if (m_ImgPhase2) m_ImgPhase2->SetEnabled(upDone);
        // Comes after the new keys are set, so the layout is worked out with the new texts.
        Rebuild(m_LayoutStep1);
        Rebuild(m_LayoutStep2);
    } else if (state == State::Finish) {
        Rebuild(m_LayoutFinish);
    }
}

}  // namespace dirudu
