#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "sdk/core/sensors/ZVIMUCalibrationManager.h"

namespace dirudu {

// The sample scene's IMU calibration: a start and a stop button, the state, a guide, the target and
// current pitch, the phase's progress and two toggles for the finished phases. Once started it
// starts each phase as soon as the head comes within DELTA_DEGREE of the phase's target. The
// scene sets the UI fields; they must exist.
class IMUCalibrationExample : public engine::Behaviour {
public:
    static constexpr float PITCH_UP_DEGREE = 20.0f;
    static constexpr float PITCH_DOWN_DEGREE = -20.0f;
    static constexpr float DELTA_DEGREE = 5.0f;
    static constexpr float LAST_TIME = 3.0f;

    engine::Ref<engine::Text> m_TxtStats;
    engine::Ref<engine::Toggle> m_TogPitchUp;
    engine::Ref<engine::Toggle> m_TogPitchDown;
    engine::Ref<engine::Text> m_TxtGuide;
    engine::Ref<engine::Button> m_BtnStart;
    engine::Ref<engine::Button> m_BtnStop;
    engine::Ref<engine::Text> m_TxtPitch;
    engine::Ref<engine::Slider> m_SlidPhaseRate;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickStart();
    void OnClickStop();
    static float GetTargetDegreeForPhase(ZVIMUCalibrationPhase phase);

private:
    void OnPhaseFinish(ZVIMUCalibrationPhase phase, bool finished);
    void RefreshUI();

    ZVIMUCalibrationManager* m_Manager = nullptr;
    engine::EventToken m_StartToken = 0;
    engine::EventToken m_StopToken = 0;
};

}  // namespace dirudu
