#pragma once

namespace dirudu {

// How warm the glasses run.
enum class GlassesTemperatureLevel { TEMPERATURE_LEVEL_NORMAL = 0, TEMPERATURE_LEVEL_WARM = 1, TEMPERATURE_LEVEL_HOT = 2 };

}  // namespace dirudu
