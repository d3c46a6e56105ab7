#pragma once

#include "sdk/core/sensors/NativeIMUCalibration.h"
#include "sdk/core/sensors/ZVCalibrationResult.h"

namespace dirudu {

// The IMU calibration of the session's native tracking; each operation forwards to the native one.
class ZVIMUCalibration {
public:
    // Gives the session manager a native holder when it has none, and uses the manager's.
    ZVIMUCalibration();

    bool Start(float delta_degress, float last_time) { return m_NativeIMUCalibrationApi.StartImuCalibration(delta_degress, last_time); }
    bool StartPhase(float pitch_degree) { return m_NativeIMUCalibrationApi.StartPhaseImuCalibration(pitch_degree); }
    int PhaseQueryRate() { return m_NativeIMUCalibrationApi.PhaseQueryRateImuCalibration(); }
    float QueryPitch() { return m_NativeIMUCalibrationApi.QueryPitchImuCalibration(); }
    bool Stop(ZVCalibrationResult result) { return m_NativeIMUCalibrationApi.StopImuCalibration(result); }

private:
    NativeIMUCalibration m_NativeIMUCalibrationApi;
};

}  // namespace dirudu
