#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "sdk/core/sensors/ZVIMUCalibrationManager.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {

class TMPUGUILocalizationTarget;
class UICompDynMask;

// The IMU calibration page: a start page, a running page that leads the head up to one pitch and
// down to another while the SDK's calibration measures each hold, and a finish page. It starts the
// run and each phase, shows how far the head is from the target and how far the hold has come,
// and stops the run when it is closed or takes too long. Main thread.
class UICompImuCalibration : public UIComponentBase {
public:
    static constexpr const char* SOUND_PHASE_FINISH = "Function_Find_laser.wav";
    static constexpr const char* TOAST_OUT_OF_TIME = "imu_calibration_outoftime";
    static constexpr float TOAST_SECONDS = 3.0f;

    engine::Ref<engine::SceneObject> m_StartPage, m_RunningPage, m_FinishPage;
    engine::Ref<engine::Button> m_BtnStart, m_BtnClose, m_BtnFinish;
    engine::Ref<engine::SceneObject> m_BlinkHintUp, m_BlinkHintDown;
    engine::Ref<engine::Image> m_ImgPhase1, m_ImgPhase2;
    engine::Ref<UICompDynMask> m_PhaseMaskStep1, m_PhaseMaskStep2;
    engine::Ref<TMPUGUILocalizationTarget> m_TextPhaseTitle, m_TextPhaseStep1, m_TextPhaseStep1_, m_TextPhaseStep2,
        m_TextPhaseStep2_, m_TextPhaseHint;
    engine::Ref<engine::Toggle> m_TogPhaseStatsStep1, m_TogPhaseStatsStep2;
    engine::Ref<engine::RectTransform> m_LayoutStep1, m_LayoutStep2, m_LayoutFinish;
    float m_StartTime = 0.0f;

    void OnOpen() override;
    void OnClose() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickStart();
    // The target pitch of a phase in degrees: the settings' up and down targets, 0 for none.
    static float TargetDegree(ZVIMUCalibrationPhase phase);
    void UpdatePhaseView(float curPitchDeg, float targetDegree);
    void RefreshUI();

protected:
    void OnCreate() override;

private:
    void StartPhase(ZVIMUCalibrationPhase phase, float targetDegree);
    void OnPhaseFinish(ZVIMUCalibrationPhase phase, bool afterFinishWait);
    void SetControllerExtras(bool enabled);

    ZVIMUCalibrationManager* m_Manager = nullptr;
    engine::EventToken m_StartToken = 0, m_CloseToken = 0, m_FinishToken = 0;
};

}  // namespace dirudu
