#pragma once

namespace dirudu {

// The glasses' sensors that can be switched off.
enum class ZVSensorType { ZV_SENSOR_TYPE_RGB_CAMERA = 1 };

}  // namespace dirudu
