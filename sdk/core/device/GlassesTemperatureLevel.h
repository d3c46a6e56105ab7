/*
 * Grades the glasses' temperature in three levels, rising from 0.
 */
#pragma once

#include <cstdint>

namespace dirudu {

enum class GlassesTemperatureLevel : std::int32_t {
    TEMPERATURE_LEVEL_NORMAL = 0,
    TEMPERATURE_LEVEL_WARM = 1,
    TEMPERATURE_LEVEL_HOT = 2,
};

}  // namespace dirudu
