#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/ZVBrightnessKEYEvent.h"

namespace dirudu {

// The enterprise glasses panel: 2D and 3D buttons switch the display mode, a slider sets the
// brightness (whole levels, each level once), the texts show the version and, every 0.1 s,
// the forehead and temple temperatures; the brightness key and value are logged while enabled.
class GlassesInfoController : public engine::Behaviour {
public:
    static constexpr float TemperatureInterval = 0.1f;

    engine::Ref<engine::Button> m_Switch2dBtn;
    engine::Ref<engine::Button> m_Switch3dBtn;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_GlassesInfo;
    engine::Ref<engine::Text> ForeHeadTemp;
    engine::Ref<engine::Text> TempleTemp;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // A slider change.
    void OnBrightnessChanged(float value);
    int brightness() const { return m_Brightness; }

private:
    engine::Routine ShowTemperatures();

    int m_Brightness = -1;
    ZVEvent<int>::Handler m_OnBrightnessValue;
    ZVEvent<ZVBrightnessKEYEvent>::Handler m_OnBrightnessKey;
};

}  // namespace dirudu
