#pragma once

#include <cstdint>
#include <memory>

#include "sdk/core/sensors/ZVCalibrationResult.h"

namespace dirudu {

class NativeInterface;

// The native IMU calibration on the session's native tracking. Every result goes through the
// native error check, which logs a failure; the operation goes on.
class NativeIMUCalibration {
public:
    explicit NativeIMUCalibration(std::shared_ptr<NativeInterface> nativeInterface);

    // The native tracking's handle (0 before the tracking exists).
    std::uint64_t TrackingHandle() const;

    bool StartImuCalibration(float delta_degress, float last_time);
    bool StartPhaseImuCalibration(float pitch_degree);
    // The phase's progress 0..100; 0 when the call failed.
    int PhaseQueryRateImuCalibration();
    // Degrees, up positive; 0 when the call failed.
    float QueryPitchImuCalibration();
    bool StopImuCalibration(ZVCalibrationResult calibrat_result);

private:
    std::shared_ptr<NativeInterface> m_NativeInterface;
};

}  // namespace dirudu
