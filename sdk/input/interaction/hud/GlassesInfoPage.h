#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace dirudu {

// Shows the glasses' forehead and temple temperatures, their temperature level and the phone
// battery's temperature, refreshed FPS times a second. Main thread.
class GlassesInfoPage : public engine::Behaviour {
public:
    static constexpr int FPS = 10;

    engine::Ref<engine::Text> ForeHeadTemp;
    engine::Ref<engine::Text> TempleTemp;
    engine::Ref<engine::Text> BatteryTemp;
    engine::Ref<engine::Text> TempLevel;
    engine::Color NormalStateColor = engine::Color(1, 1, 1, 1);
    engine::Color WarmStateColor = engine::Color(1, 0.92f, 0.016f, 1);
    engine::Color HotStateColor = engine::Color(1, 0, 0, 1);

    void Update() override;

private:
    void Refresh();

    float m_TimeLast = 0.0f;
};

}  // namespace dirudu
