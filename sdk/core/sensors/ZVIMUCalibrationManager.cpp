#include "sdk/core/sensors/ZVIMUCalibrationManager.h"

#include "engine/time/Time.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

bool IsPhase(ZVIMUCalibrationPhase phase) {
    return phase == ZVIMUCalibrationPhase::PitchUp || phase == ZVIMUCalibrationPhase::PitchDown;
}

std::size_t IndexOf(ZVIMUCalibrationPhase phase) { return static_cast<std::size_t>(phase); }

}  // namespace

const char* ToString(ZVIMUCalibrationPhase phase) {
    switch (phase) {
        case ZVIMUCalibrationPhase::None: return "None";
        case ZVIMUCalibrationPhase::PitchUp: return "PitchUp";
        case ZVIMUCalibrationPhase::PitchDown: return "PitchDown";
        case ZVIMUCalibrationPhase::Num: return "Num";
    }
    return "unknown";
}

const char* ToString(ZVIMUCalibrationManager::State state) {
    using State = ZVIMUCalibrationManager::State;
    switch (state) {
        case State::None: return "None";
        case State::Running: return "Running";
        case State::PhaseRunning: return "PhaseRunning";
        case State::PhaseFinishing: return "PhaseFinishing";
        case State::Finish: return "Finish";
    }
    return "unknown";
}

ZVIMUCalibrationManager::ZVIMUCalibrationManager() = default;

ZVIMUCalibrationManager::~ZVIMUCalibrationManager() = default;

bool ZVIMUCalibrationManager::Success() const { return m_PhaseFinish[0] && m_PhaseFinish[1]; }

bool ZVIMUCalibrationManager::IsPhaseFinish(ZVIMUCalibrationPhase phase) const {
    return IsPhase(phase) && m_PhaseFinish[IndexOf(phase)];
}

ZVIMUCalibrationPhase ZVIMUCalibrationManager::NextPhase() const {
    if (!IsPhaseFinish(ZVIMUCalibrationPhase::PitchUp)) return ZVIMUCalibrationPhase::PitchUp;
    if (!IsPhaseFinish(ZVIMUCalibrationPhase::PitchDown)) return ZVIMUCalibrationPhase::PitchDown;
    return ZVIMUCalibrationPhase::None;
}

void ZVIMUCalibrationManager::Subscribe(bool subscribe) {
    if (subscribe == m_Subscribed) return;
    const Action update(this, &ZVIMUCalibrationManager::Update);
    if (subscribe)
        DIRoraveUpdater::OnUpdate += update;
    else
        DIRoraveUpdater::OnUpdate -= update;
    m_Subscribed = subscribe;
}

void ZVIMUCalibrationManager::Start(float delta_degress, float last_time) {
    ZVDebugger::Info("[ZVIMUCalibrationManager] Start: deltaDeg={0}, lastTime={1}", delta_degress, last_time);
    if (!m_IMUCalibration) m_IMUCalibration = std::make_unique<ZVIMUCalibration>();
    m_IMUCalibration->Start(delta_degress, last_time);
    m_State = State::Running;
    Subscribe(true);
}

bool ZVIMUCalibrationManager::StartPhase(ZVIMUCalibrationPhase phase, float pitch_degree,
                                         PhaseFinishCallback OnPhaseFinish) {
    ZVDebugger::Info("[ZVIMUCalibrationManager] StartPhase: phase={0}, pitch_degree={1}", ToString(phase),
                     pitch_degree);
    if (!IsPhase(phase)) {
        ZVDebugger::Error("[ZVIMUCalibrationManager] StartPhase: no such phase");
        return false;
    }
    if (IsPhaseFinish(phase)) {
        if (OnPhaseFinish) OnPhaseFinish(phase, true);
        return true;
    }
    if (!m_IMUCalibration) {
        ZVDebugger::Error("[ZVIMUCalibrationManager] StartPhase: Start first");
        return false;
    }
    m_State = State::PhaseRunning;
    m_RunningPhase = phase;
    m_PhaseRate = 0;
    m_OnPhaseFinish = std::move(OnPhaseFinish);
    return m_IMUCalibration->StartPhase(pitch_degree);
}

float ZVIMUCalibrationManager::QueryPitch() {
    if (!m_IMUCalibration) {
        ZVDebugger::Error("[ZVIMUCalibrationManager] QueryPitch: Start first");
        return 0;
    }
    return m_IMUCalibration->QueryPitch();
}

void ZVIMUCalibrationManager::Update() {
    if (m_RunningPhase == ZVIMUCalibrationPhase::None) return;
    if (m_State == State::PhaseRunning) {
        m_PhaseRate = m_IMUCalibration ? m_IMUCalibration->PhaseQueryRate() : 0;
        if (m_PhaseRate >= 100) EnterFinishPhase(m_RunningPhase);
    } else if (m_State == State::PhaseFinishing) {
        if (engine::Time::realtimeSinceStartup() - m_TimePhaseFinishBeg > PHASE_FINISH_LAST_TIME)
            LeaveFinishPhase(m_RunningPhase);
    }
}

void ZVIMUCalibrationManager::EnterFinishPhase(ZVIMUCalibrationPhase phase) {
    ZVDebugger::Info("[ZVIMUCalibrationManager] EnterFinishPhase: phase={0}", ToString(phase));
    m_State = State::PhaseFinishing;
    m_TimePhaseFinishBeg = engine::Time::realtimeSinceStartup();
    if (m_OnPhaseFinish) m_OnPhaseFinish(phase, false);
    // Only the first phase gets the pause: the last one ends at once.
    if (phase == ZVIMUCalibrationPhase::PitchDown) LeaveFinishPhase(phase);
}

void ZVIMUCalibrationManager::LeaveFinishPhase(ZVIMUCalibrationPhase phase) {
    ZVDebugger::Info("[ZVIMUCalibrationManager] LeaveFinishPhase: phase={0}", ToString(phase));
    m_RunningPhase = ZVIMUCalibrationPhase::None;
    m_PhaseRate = 0;
    m_PhaseFinish[IndexOf(phase)] = true;
    if (Success()) {
        if (m_IMUCalibration) m_IMUCalibration->Stop(ZVCalibrationResult::ZV_CALIBRATION_RESULT_SUCCESS);
        m_State = State::Finish;
    } else {
        m_State = State::Running;
    }
    // The callback may start the next phase, which replaces m_OnPhaseFinish.
    const PhaseFinishCallback callback = m_OnPhaseFinish;
    if (callback) callback(phase, true);
}

void ZVIMUCalibrationManager::Stop() {
    ZVDebugger::Info("[ZVIMUCalibrationManager] Stop");
    // A run that ended with success has told the library so; a second stop would report failure.
    if (m_IMUCalibration && !Success()) m_IMUCalibration->Stop(ZVCalibrationResult::ZV_CALIBRATION_RESULT_FAILED);
    m_OnPhaseFinish = nullptr;
    m_IMUCalibration.reset();
    m_PhaseFinish = {false, false};
    m_State = State::None;
    m_RunningPhase = ZVIMUCalibrationPhase::None;
    m_PhaseRate = 0;
    Subscribe(false);
}

}  // namespace dirudu
