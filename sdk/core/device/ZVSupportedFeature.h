#pragma once

#include <cstdint>

namespace dirudu {

// What a glasses model may support, as asked of the HMD.
enum class ZVSupportedFeature : std::int32_t {
    ZV_FEATURE_TRACKING_6DOF = 1,
    ZV_FEATURE_TRACKING_3DOF = 2,
    ZV_FEATURE_TRACKING_FINDING_HORIZONTAL_PLANE = 3,
    ZV_FEATURE_TRACKING_FINDING_VERTICAL_PLANE = 4,
    ZV_FEATURE_TRACKING_FINDING_MARKER = 5,
    ZV_FEATURE_CONTROLLER_3DOF = 6,
    ZV_FEATURE_CONTROLLER_6DOF = 7,
    ZV_FEATURE_WEARING_STATUS_OF_GLASSES = 8,
    ZV_FEATURE_HANDTRACKING = 9,
    ZV_FEATURE_RGB_CAMERA = 10,
};

}  // namespace dirudu
