/*
 * Turns the phone's battery level into a percentage text and one of the level sprites. The text
 * uses the reading directly, while the picture uses the band that the status bar computes, and
 * either part is skipped when its element is missing.
 */
#include "home/frame/system/BatteryElement.h"

#include <algorithm>
#include <string>

#include "engine/app/SystemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/AppSettings.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"

namespace dirudu {

std::string BatteryElement::PercentText(float batteryLevel) {
    return std::to_string(static_cast<int>(std::clamp(batteryLevel * 100.0f, 0.0f, 100.0f))) + "%";
}

int BatteryElement::GetBatteryLevel() const {
    return HomeStatusBarV2::GetBatteryLevel(engine::SystemInfo::batteryLevel(), AppSettings::UseCommonDesign());
}

void BatteryElement::UpdateBattery() {
    if (m_BatteryLevelText) m_BatteryLevelText->SetText(PercentText(engine::SystemInfo::batteryLevel()));
    if (!m_BatteryLevelImg || m_BatteryLevelSprites.empty()) return;
    const int last = static_cast<int>(m_BatteryLevelSprites.size()) - 1;
    // The band is held to the sprites present: with 5 sprites, band 6 shows index 4 and a negative
    // band shows index 0.
    m_BatteryLevelImg->SetSprite(m_BatteryLevelSprites[static_cast<std::size_t>(std::clamp(GetBatteryLevel(), 0, last))]);
}

}  // namespace dirudu
