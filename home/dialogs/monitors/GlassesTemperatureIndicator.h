#pragma once

#include <cstdint>
#include <functional>

#include "sdk/core/device/GlassesTemperatureLevel.h"

namespace dirudu {

// The VD edition's glasses temperature watch: a note when the glasses get warm (repeated every
// PERIOD updates while they stay warm, outside the common design), and the hot begin and end.
class GlassesTemperatureIndicator {
public:
    static constexpr std::int32_t PERIOD = 300;

    std::function<void()> onGlassesHotBegin;
    std::function<void()> onGlassesHotEnd;

    void OnUpdate();
    // The glasses' level now; normal while they are not available.
    GlassesTemperatureLevel GetGlassesTemperatureLevel() const;

private:
    void OnGlassesWarm();

    GlassesTemperatureLevel m_LastValue = GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
    std::int32_t m_WarmDuration = 0;
    int m_GlassesWarmDialogID = 0;
};

}  // namespace dirudu
