#pragma once

#include <any>

#include "framework/events/EventCenter.h"
#include "home/dialogs/monitors/BaseLogEventMonitor.h"

namespace dirudu {

// Records the glasses' display brightness when added and whenever the status bar sets another level.
class GlassesBrightnessLogEventMonitor : public BaseLogEventMonitor {
public:
    static constexpr const char* BRIGHTNESS_RECORD = "vezaruvuzer_glasses_brightness_record";

    ~GlassesBrightnessLogEventMonitor() override;

    void OnAdd() override;
    void OnRemove() override;

private:
    void OnBrightnessAdjusted(const std::any& sender, const EventCenter::Args& args);
    void Record();

    int m_Value = 0;
    bool m_Added = false;
};

}  // namespace dirudu
