#pragma once

#include <cstdint>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu {

// The phone's own vibrator, reached through the running activity's "vibrator" service; haptics of
// the phone when it is the controller. The one instance is made on first use, and again for a
// phone that started after it. Main thread; the calls reach the phone synchronously.
class PhoneVibrateTool {
    struct Key {
        explicit Key() = default;
    };

public:
    // Made by Instance only.
    explicit PhoneVibrateTool(Key);

    // The instance; throws the bridge's exception when no phone runs.
    static PhoneVibrateTool& Instance();

    void DoVibrate();
    void DoVibrate(std::int64_t milliseconds);
    void DoVibrate(const std::vector<std::int64_t>& pattern, int repeat);
    void CancelVibrate();
    bool HasVibrator();

    // A vibration of the seconds given, in whole milliseconds (rounded down), when the phone has a
    // vibrator; logged and ignored when no phone runs.
    static void TriggerVibrate(float durationSeconds);

private:
    phone::JavaObject m_CurrentActivity;
    phone::JavaObject m_Vibrator;
};

}  // namespace dirudu
