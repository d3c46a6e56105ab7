#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace dirudu {

// The touch gestures the developer pages read from the phone's screen: the fingers down and
// their pinch. Main thread.
class TouchGestures {
public:
    // The fingers touching the screen (lifted ones left out), without those that came down over
    // the UI or lie over it now, as asked, by the current event system (none: no UI under any
    // finger); none unless exactly requiredFingerCount fingers are left (any number for 0).
    static std::vector<engine::Touch> GetFingers(bool ignoreIfStartedOverGui, bool ignoreIfOverGui,
                                                 int requiredFingerCount = 0);
    // The fingers' spread in the last frame over their spread now: below 1 when they move apart,
    // 1 for fewer than two fingers. A wheel notch up scales it by 1 - wheelSensitivity, down by
    // 1 + wheelSensitivity.
    static float GetPinchRatio(const std::vector<engine::Touch>& fingers, float wheelSensitivity = 0.0f);
};

}  // namespace dirudu
