#pragma once

#include "home/dialogs/monitors/BaseLogEventMonitor.h"

namespace dirudu {

// Records the glasses' forehead and temple temperatures when added and every three minutes.
class GlassesTemperatureLogEventMonitor : public BaseLogEventMonitor {
public:
    static constexpr const char* TEMPERATURE_RECORD = "vezaruvuzer_glasses_temperature_record";

    struct GlassesTemperatures {
        int forehead = 0;
        int temple = 0;
    };

    void OnAdd() override;
    void Update(float deltaTime) override;

    static GlassesTemperatures Read();

private:
    float m_Time = 0.0f;
    float m_Period = 180.0f;
};

}  // namespace dirudu
