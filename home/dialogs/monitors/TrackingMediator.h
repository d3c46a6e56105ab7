#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Tells the wearer that lost head tracking is resuming, falls back from six to three degrees of
// freedom after 10 s lost, closes its dialog once tracking is back, and follows the glasses' VR
// mode, which they report as a reason of lost tracking.
class TrackingMediator : public engine::Behaviour {
public:
    enum class TrackingStateEnum { READY = 0, LOST = 1, LOST_EXCEED_LIMIT = 2 };

    static constexpr float TRACKING_LOST_DURATION_LIMIT = 10.0f;
    static constexpr float RESUMING_ALIVE_TIMEOUT = 12.0f;
    static constexpr float LOW_QUALITY_CLOSE_DELAY = 2.0f;
    static constexpr const char* RESUMING_ICON = "Views/Dialogs/Icons/TrackingResuming";
    static constexpr const char* LOW_QUALITY_ICON = "Views/Dialogs/Icons/TrackingQualityIsLow";

    void OnHMDLostTracking();
    void OnHMDPoseReady();
    void OnHMDLostTrackingExceedTimeLimit();
    // The VR mode watch with the seconds gathered since its last run.
    void Looper(float deltaTime);
    // Sets VR mode from the lost-tracking reason; → whether the glasses are in it.
    bool CheckVRMode();
    void CloseDialog();

    TrackingStateEnum trackingState() const { return m_TrackingState; }
    int dialogId() const { return m_DialogID; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int m_DialogID = 0;
    TrackingStateEnum m_TrackingState = TrackingStateEnum::READY;
    float m_TrackingLostDuration = 0.0f;
    float m_EnterVRModeDuration = 2.0f;
    float m_EnterVRModeTime = 0.0f;
    float m_ExitVRModeDuration = 2.0f;
    float m_ExitVRModeTime = 0.0f;
    float m_Time = 0.0f;
    float m_Duration = 0.2f;
};

}  // namespace dirudu
