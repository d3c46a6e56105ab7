#pragma once

#include <array>
#include <functional>
#include <memory>

#include "sdk/core/SingleTon.h"
#include "sdk/core/sensors/ZVIMUCalibration.h"
#include "sdk/core/sensors/ZVIMUCalibrationPhase.h"

namespace dirudu {

// Calibrates the glasses' IMU by head movement in two phases: the user holds the head up at a
// target pitch, then down at one, while the native tracking judges the hold. A run starts with
// Start; each phase starts with StartPhase and is polled every SDK update until the library reports
// 100 %, then (for PitchUp only) a pause of PHASE_FINISH_LAST_TIME real seconds, then the phase is
// recorded; once both are, the library is told the run succeeded. Stop aborts or closes the run.
// Main thread only.
class ZVIMUCalibrationManager : public SingleTon<ZVIMUCalibrationManager> {
public:
    enum class State { None = 0, Running = 1, PhaseRunning = 2, PhaseFinishing = 3, Finish = 4 };
    // (phase, false) when the phase's measurement completes, (phase, true) once it is recorded.
    using PhaseFinishCallback = std::function<void(ZVIMUCalibrationPhase, bool)>;

    static constexpr float PHASE_FINISH_LAST_TIME = 0.5f;

    ZVIMUCalibrationManager();
    ~ZVIMUCalibrationManager();

    State CurState() const { return m_State; }
    ZVIMUCalibrationPhase RunningPhase() const { return m_RunningPhase; }
    // The running phase's progress as last polled, 0..100.
    int PhaseRate() const { return m_PhaseRate; }
    // Both phases are finished.
    bool Success() const;
    // False for a phase other than PitchUp and PitchDown.
    bool IsPhaseFinish(ZVIMUCalibrationPhase phase) const;
    // PitchUp until it is finished, then PitchDown until it is, then None.
    ZVIMUCalibrationPhase NextPhase() const;

    // Starts a run; the tolerance and hold time go to the library unchanged. A second Start keeps
    // the one per-frame update.
    void Start(float delta_degress, float last_time);
    // Starts a phase at a target pitch in degrees. A finished phase answers true at once with
    // (phase, true); without a run, or for another phase than PitchUp and PitchDown, false (logged).
    bool StartPhase(ZVIMUCalibrationPhase phase, float pitch_degree, PhaseFinishCallback OnPhaseFinish);
    // The pitch the library measures, in degrees; 0 (logged) without a run.
    float QueryPitch();
    // Resets everything; the library is told the run failed unless it already ended with success.
    void Stop();

private:
    void Update();
    void EnterFinishPhase(ZVIMUCalibrationPhase phase);
    void LeaveFinishPhase(ZVIMUCalibrationPhase phase);
    void Subscribe(bool subscribe);

    State m_State = State::None;
    std::array<bool, 2> m_PhaseFinish{false, false};
    ZVIMUCalibrationPhase m_RunningPhase = ZVIMUCalibrationPhase::None;
    int m_PhaseRate = 0;
    PhaseFinishCallback m_OnPhaseFinish;
    float m_TimePhaseFinishBeg = 0;
    std::unique_ptr<ZVIMUCalibration> m_IMUCalibration;
    bool m_Subscribed = false;
};

// "None", "Running", "PhaseRunning", "PhaseFinishing", "Finish".
const char* ToString(ZVIMUCalibrationManager::State state);

}  // namespace dirudu
