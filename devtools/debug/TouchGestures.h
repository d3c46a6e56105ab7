#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace dirudu {

// The touch gestures the developer pages read from the phone's screen: the fingers down and
// their pinch. Main thread.
class TouchGestures {
public:
    // The fingers touching the screen (lifted ones left out); none unless there are exactly
    // requiredFingerCount of them (any number for 0).
    static std::vector<engine::Touch> GetFingers(int requiredFingerCount = 0);
    // The fingers' spread in the last frame over their spread now: below 1 when they move apart,
    // 1 for fewer than two fingers. A wheel notch up scales it by 1 - wheelSensitivity, down by
    // 1 + wheelSensitivity.
    static float GetPinchRatio(const std::vector<engine::Touch>& fingers, float wheelSensitivity = 0.0f);
};

}  // namespace dirudu
