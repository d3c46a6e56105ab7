#pragma once

namespace dirudu {

// Where the glasses measure their temperature.
enum class NativeGlassesTemperaturePosition { TEMPERATURE_POSITION_GLASSES_FOREHEAD = 1, TEMPERATURE_POSITION_GLASSES_TEMPLE = 2 };

}  // namespace dirudu
