#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace dirudu {

class AscendIndicator;
class GlassesTemperatureIndicator;
class LowBatteryMonitorVD;
class GlassesTemperatureMonitorVAXO;
class LowBatteryMonitorCommon;
class KeyboardMonitor;

// Runs the device monitors of the edition once a second, from 3 s after it starts: in the VD
// edition the phone's battery temperature, the glasses' warmth and the two-stage battery watch;
// in the others the four-level glasses temperature, the battery warning and the keyboard.
class MonitorMediator : public engine::Behaviour {
public:
    static constexpr float FIRST_UPDATE_DELAY = 3.0f;
    static constexpr float UPDATE_INTERVAL = 1.0f;

    MonitorMediator();
    ~MonitorMediator() override;

    void OnUpdate();
    void OnPhoneBatteryTemperatureWarning();
    void OnGlassesHotBegin();
    void OnGlassesHotEnd();

    std::unique_ptr<AscendIndicator> m_PhoneBatteryTemperatureIndicator;
    std::unique_ptr<GlassesTemperatureIndicator> m_GlassesTemperatureWarmIndicator;
    std::unique_ptr<LowBatteryMonitorVD> m_LowBatteryMonitorVD;
    std::unique_ptr<GlassesTemperatureMonitorVAXO> m_GlassesTemperatureMonitorVAXO;
    std::unique_ptr<LowBatteryMonitorCommon> m_LowBatteryMonitorCommon;
    std::unique_ptr<KeyboardMonitor> m_KeyboardMonitor;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int m_PhoneBatteryHotDialogID = 0;
    int m_GlassesHotDialogID = 0;
};

}  // namespace dirudu
