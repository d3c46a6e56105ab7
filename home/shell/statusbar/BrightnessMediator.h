#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/ZVBrightnessKEYEvent.h"
#include "sdk/core/device/ZVKeyEventInfo.h"

namespace dirudu {

class BrightnessView;

// Drives the brightness control from the glasses: reads their level (up to three tries, a second
// apart, until one is above 0), writes the slider's level to them, and follows the levels the
// glasses' keys set. The glasses' callbacks arrive on the library's thread and are handled on the
// main thread.
class BrightnessMediator : public engine::Behaviour {
public:
    static constexpr int LEVEL_MAX = 7;
    static constexpr int QUERY_TRIES = 3;
    static constexpr float QUERY_INTERVAL = 1.0f;
    static constexpr const char* ANALYTICS_BRIGHTNESS = "vezaruvuzer_status_brigtness";

    engine::Ref<BrightnessView> m_View;

    int CurrentValue() const { return m_CurrentValue; }
    static int SliderToLevel(float value);
    static float LevelToSlider(int level);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine QueryBrightness();
    void OnBrightnessKey();
    void OnBrightnessLevel(int level);
    void OnSliderMoved(float value);
    void OnEndEdit();
    void DispatchAdjusted();

    int m_CurrentValue = 0;
    engine::RoutineHandle m_Query;
    engine::EventToken m_ViewValue = 0;
    engine::EventToken m_ViewEndEdit = 0;
    ZVEvent<ZVBrightnessKEYEvent>::Handler m_KeyHandler;
    ZVEvent<int>::Handler m_ValueHandler;
    ZVEvent<ZVKeyEventInfo>::Handler m_KeyEventHandler;
};

}  // namespace dirudu
