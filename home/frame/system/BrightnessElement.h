#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/frame/system/IElementState.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/ZVBrightnessKEYEvent.h"
#include "sdk/core/device/ZVKeyEventInfo.h"

namespace dirudu {

class TouchSlider;

// The brightness frame's bar: it reads the glasses' level when enabled, writes the level the
// wearer drags to, and follows the levels set by the glasses' own keys, whose callbacks arrive
// on the library's threads and are handled on the main thread.
class BrightnessElement : public engine::Behaviour, public IElementState {
public:
    engine::Ref<TouchSlider> brightSlider;

    int CurrentValue() const { return m_CurrentValue; }
    // Levels 0..7 as the status bar's brightness control maps them.
    static float NormalizeBrightness(int brightness);
    static int DenormalizeBrightness(float value);

    void OnBrightnessKeyCallback(ZVBrightnessKEYEvent key);
    void OnBrightnessValueCallback(int brightness);
    void OnBrightnessValueClickKey(ZVKeyEventInfo keyEvtInfo);
    void OnSliderValueChanged(float value);
    void OnEndEdit();

    void EnalbeInput() override;
    void DisabelInput() override;
    bool IsProcessInput() override;
    void ProcessLayoutInput(engine::Ref<LayoutRotation> layoutRotation) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine QueryBrightness();
    void ApplyLevel(int level);

    int m_CurrentValue = 0;
    engine::RoutineHandle m_Query;
    ZVEvent<ZVBrightnessKEYEvent>::Handler m_KeyHandler;
    ZVEvent<int>::Handler m_ValueHandler;
    ZVEvent<ZVKeyEventInfo>::Handler m_KeyEventHandler;
};

}  // namespace dirudu
