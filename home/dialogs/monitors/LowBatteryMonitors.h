#pragma once

#include <cstdint>
#include <memory>

namespace dirudu {

class DescendIndicator;

// The VD edition's battery watch: a note on falling to 40 % (again every 300 s there), and at 30 %
// or less the countdown that shuts the application down, unless the debug switch forbids it.
class LowBatteryMonitorVD {
public:
    static constexpr int LOW_BATTERY_FATAL_THRESHOLD = 30;

    LowBatteryMonitorVD();
    ~LowBatteryMonitorVD();

    void Init();
    // Once a second.
    void Update();
    void OnLowBatteryWarning();
    void OnLowBatteryFatal();

private:
    std::unique_ptr<DescendIndicator> m_LowBatteryWarningIndicator;
    int m_DialogID = 0;
};

// The other editions' battery watch: one warning each time the level falls to 20 % or less.
class LowBatteryMonitorCommon {
public:
    static constexpr int LOW_BATTERY_WARNING_THRESHOLD = 20;

    void Init() {}
    // Once a second.
    void Update();
    int GetBatteryLevel() const;
    void OnLowBatteryWarning();

private:
    float m_LastValue = 100.0f;
    int m_DialogId = 0;
};

}  // namespace dirudu
