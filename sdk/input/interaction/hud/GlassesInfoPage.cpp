/*
 * Periodically copies temperature readings into the page's text fields and colours them by
 * severity. Update gathers frame time and calls Refresh when the interval has passed. Refresh
 * reads the glasses, the home and the phone settings, and skips text fields that are not set.
 */
#include "sdk/input/interaction/hud/GlassesInfoPage.h"

#include <sstream>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/settings/SystemSettings.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "sdk/input/interaction/InteractionHome.h"

namespace dirudu {

namespace {

// A temperature as a whole number, or "---" while the glasses give none.
void ShowTemperature(const engine::Ref<engine::Text>& text, int degrees, int warm, int hot, const GlassesInfoPage& page) {
    if (!text) return;
    // Readings below 1 count as no reading; they also stay under both limits and so take the
    // normal colour.
    text->SetText(degrees < 1 ? "---" : std::to_string(degrees));
    // The hot limit is tested first. With limits 50 and 55, 49 is normal, 52 is warm and 55 is
    // already hot.
    text->SetColor(degrees >= hot ? page.HotStateColor : degrees >= warm ? page.WarmStateColor : page.NormalStateColor);
}

// Levels other than warm and hot read as normal.
const char* LevelName(GlassesTemperatureLevel level) {
    switch (level) {
        case GlassesTemperatureLevel::TEMPERATURE_LEVEL_WARM: return "TEMPERATURE_LEVEL_WARM";
        case GlassesTemperatureLevel::TEMPERATURE_LEVEL_HOT: return "TEMPERATURE_LEVEL_HOT";
        default: return "TEMPERATURE_LEVEL_NORMAL";
    }
}

}  // namespace

void GlassesInfoPage::Update() {
    m_TimeLast += engine::Time::deltaTime();
    if (m_TimeLast <= 1.0f / FPS) return;
    // The remainder is dropped, not carried over: with frames of 0.03 s the refresh comes on the
    // fourth frame, after 0.12 s.
    m_TimeLast = 0.0f;
    Refresh();
}

void GlassesInfoPage::Refresh() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    // Without the device subsystem the whole page keeps its last texts, the battery's included.
    if (!device) return;
    ShowTemperature(ForeHeadTemp,
                    ZVDeviceSubsystemExtension::GetTemprature(
                        device.get(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD),
                    50, 55, *this);
    ShowTemperature(TempleTemp,
                    ZVDeviceSubsystemExtension::GetTemprature(
                        device.get(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_TEMPLE),
                    60, 65, *this);
    if (TempLevel) {
        const GlassesTemperatureLevel level = InteractionHome::Get()->TemperatureLevel();
        TempLevel->SetText(LevelName(level));
        TempLevel->SetColor(level == GlassesTemperatureLevel::TEMPERATURE_LEVEL_HOT    ? HotStateColor
                            : level == GlassesTemperatureLevel::TEMPERATURE_LEVEL_WARM ? WarmStateColor
                                                                                      : NormalStateColor);
    }
    if (BatteryTemp) {
        std::ostringstream text;
        text << SystemSettings::BatteryTemperature();
        BatteryTemp->SetText(text.str());
    }
}

}  // namespace dirudu
