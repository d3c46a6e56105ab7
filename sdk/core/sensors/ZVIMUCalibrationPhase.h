#pragma once

#include <cstdint>

namespace dirudu {

// The phases of an IMU calibration run: the head held up at a pitch, then down.
enum class ZVIMUCalibrationPhase : std::int32_t {
    None = -1,
    PitchUp = 0,
    PitchDown = 1,
    Num = 2,
};

// "None", "PitchUp", "PitchDown", "Num".
const char* ToString(ZVIMUCalibrationPhase phase);

}  // namespace dirudu
