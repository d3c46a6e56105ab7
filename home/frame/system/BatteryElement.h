#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The clock frame's battery: the phone's level as a percentage and a picture per level band.
class BatteryElement : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_BatteryLevelImg;
    engine::Ref<engine::Text> m_BatteryLevelText;
    std::vector<engine::Ref<engine::Sprite>> m_BatteryLevelSprites;

    // "99%" for 0.999; a level the phone does not report (negative) reads 0%.
    static std::string PercentText(float batteryLevel);
    // The band of the phone's level as the status bar draws it.
    int GetBatteryLevel() const;
    void UpdateBattery();
};

}  // namespace dirudu
