#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace dirudu {

// A simple bar (clock, battery bar and Wi-Fi level) refreshed every second, that can follow the
// head: it takes the head's position and, unless the user looks up past the anchor's angle, the
// head's yaw. Main thread.
class HomeStateBar : public engine::Behaviour {
public:
    static constexpr float UPDATE_STATE_INTERVAL = 1.0f;
    static constexpr float LOOK_UPWARDS_EXTRA_ANGLE = 16.0f;
    static constexpr float LOW_BATTERY_LIMIT = 0.1501f;

    bool m_FollowCamera = false;
    engine::Ref<engine::Transform> m_RotateAnchor;
    engine::Ref<engine::Text> m_TimeTxt;
    engine::Ref<engine::Image> m_BatteryLevelImg;
    engine::Color m_BatteryNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_BatteryLowColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Image> m_WifiSignalLevelImg;
    std::vector<engine::Ref<engine::Sprite>> m_WifiSignalSprites;

    void Start() override;
    void Update() override;

private:
    void Refresh();

    float m_BatteryImageOriginWidth = 0.0f;
    float m_MaxAngleFromUpwards = 0.0f;
};

}  // namespace dirudu
