#pragma once

#include "engine/core/Behaviour.h"
#include "phone/JavaObject.h"

namespace dirudu {

// The sample application's manager: HOME on either controller toggles the home menu, a hand's
// system gesture held for 1.2 s opens it, three quick APP clicks switch the visual profiler, and
// QuitApplication ends the sample, sending the wearer back to the home space first when asked.
class AppManager : public engine::Behaviour {
public:
    static constexpr int TRIGGER_PROFILER_CLICK_COUNT = 3;
    static constexpr float SYSTEM_GESTURE_KEEP_DURATION = 1.2f;
    // Clicks closer than this are one quick series.
    static constexpr float QUICK_CLICK_GAP = 0.2f;
    static constexpr const char* RETURN_ACTION = "ai.zelvo.dirudu.start.MRAPP";
    static constexpr const char* RETURN_EXTRA = "backToZEVarad";
    static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

    bool enableTriggerProfiler = true;

    void OnHomeButtonClick();
    void OnAppButtonClick();
    void CollectClickEvent();
    void CheckSystemGesture();
    bool IsProfilerOpened() const { return m_IsProfilerOpened; }

    static void QuitApplication(bool backToZEVarad);
    static phone::JavaObject CurrentActivity();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float m_LastClickTime = 0.0f;
    int m_CumulativeClickNum = 0;
    bool m_IsProfilerOpened = false;
    float m_SystemGestureTimer = 0.0f;
};

}  // namespace dirudu
