#pragma once

#include <cstdint>

namespace dirudu {

// What an IMU calibration run tells the native library as it ends.
enum class ZVCalibrationResult : std::int32_t {
    ZV_CALIBRATION_RESULT_FAILED = -1,
    ZV_CALIBRATION_RESULT_SUCCESS = 0,
};

}  // namespace dirudu
