/*
 * Guides the wearer through a calibration run as a view over the shared calibration manager, which
 * holds the run's state. A click on start begins the run; Update then compares the head's pitch
 * with the next phase's target and starts that phase once it is close enough, and the phase's end
 * comes back through OnPhaseFinish. RefreshUI redraws the widgets from the manager at each of
 * these steps, while the pitch text and the slider are written by Update.
 */
#include "sdk/core/sensors/samples/IMUCalibrationExample.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {

namespace {

using State = ZVIMUCalibrationManager::State;

void Show(const engine::Ref<engine::Component>& component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}

const char* GuideOf(State state) {
    switch (state) {
        case State::None: return "Click StartButton to run calibration.";
        case State::Running: return "Pitch Up/Down to reach the target degress.";
        case State::PhaseRunning:
        case State::PhaseFinishing: return "Please hold still!!!";
        case State::Finish: return "Calibration has finished. Click StopButton to retry.";
    }
    return "";
}

}  // namespace

// None and Num have no target of their own and give 0, the same value as a level head.
float IMUCalibrationExample::GetTargetDegreeForPhase(ZVIMUCalibrationPhase phase) {
    if (phase == ZVIMUCalibrationPhase::PitchUp) return PITCH_UP_DEGREE;
    if (phase == ZVIMUCalibrationPhase::PitchDown) return PITCH_DOWN_DEGREE;
    return 0;
}

void IMUCalibrationExample::Start() {
    m_Manager = &ZVIMUCalibrationManager::Instance();
    // The listeners capture this, so their tokens are kept for OnDestroy: a listener left behind
    // could call into a destroyed component.
    m_StartToken = m_BtnStart->onClick().AddListener([this] { OnClickStart(); });
    m_StopToken = m_BtnStop->onClick().AddListener([this] { OnClickStop(); });
    RefreshUI();
}

void IMUCalibrationExample::OnDestroy() {
    if (m_BtnStart) m_BtnStart->onClick().RemoveListener(m_StartToken);
    if (m_BtnStop) m_BtnStop->onClick().RemoveListener(m_StopToken);
    if (m_Manager) m_Manager->Stop();
}

void IMUCalibrationExample::OnClickStart() {
    // Finish is refused as well as the running states, so a finished run has to be stopped before
    // another can start.
    if (m_Manager->CurState() != State::None) return;
    m_Manager->Start(DELTA_DEGREE, LAST_TIME);
    RefreshUI();
}

void IMUCalibrationExample::OnClickStop() {
    m_Manager->Stop();
    RefreshUI();
}

void IMUCalibrationExample::Update() {
    if (!m_Manager) return;
    const State state = m_Manager->CurState();
    if (state == State::None || state == State::Finish) return;
    const float pitch = m_Manager->QueryPitch();
    float target = 0;
    if (state == State::Running) {
        const ZVIMUCalibrationPhase phase = m_Manager->NextPhase();
        target = GetTargetDegreeForPhase(phase);
        // The band includes its ends: PitchUp, with target 20 and tolerance 5, starts at any pitch
        // from 15 to 25, and PitchDown from -25 to -15. At 14.9 the run keeps waiting.
        if (std::fabs(pitch - target) <= DELTA_DEGREE) {
            m_Manager->StartPhase(phase, target,
                                  [this](ZVIMUCalibrationPhase finished, bool done) { OnPhaseFinish(finished, done); });
            RefreshUI();
        }
    } else {
        // PhaseRunning and PhaseFinishing both come here. A phase is under way, so the target is
        // that of the running phase, not of the next one.
        m_SlidPhaseRate->SetValue(static_cast<float>(m_Manager->PhaseRate()));
        target = GetTargetDegreeForPhase(m_Manager->RunningPhase());
    }
    m_TxtPitch->SetText(StringUtility::Format("TargetPitch: {0} [+-{1}], CurPitch: {2}", target, DELTA_DEGREE, pitch));
}

void IMUCalibrationExample::OnPhaseFinish(ZVIMUCalibrationPhase, bool) { RefreshUI(); }

void IMUCalibrationExample::RefreshUI() {
    const State state = m_Manager->CurState();
    m_TxtStats->SetText(StringUtility::Format("success: {0}, State: {1}, Phase: {2}", m_Manager->Success(),
                                              ToString(state), ToString(m_Manager->RunningPhase())));
    // Set without notifying, so that showing the manager's state does not fire the toggles' own
    // change listeners.
    m_TogPitchUp->SetIsOnWithoutNotify(m_Manager->IsPhaseFinish(ZVIMUCalibrationPhase::PitchUp));
    m_TogPitchDown->SetIsOnWithoutNotify(m_Manager->IsPhaseFinish(ZVIMUCalibrationPhase::PitchDown));
    m_TxtGuide->SetText(GuideOf(state));
    Show(m_BtnStart, state == State::None);
    Show(m_BtnStop, state != State::None);
    // In PhaseFinishing the pitch text and the slider are both hidden, although Update still
    // writes to them.
    Show(m_TxtPitch, state == State::Running || state == State::PhaseRunning);
    Show(m_SlidPhaseRate, state == State::PhaseRunning);
}

}  // namespace dirudu
