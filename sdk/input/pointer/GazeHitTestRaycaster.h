#pragma once

#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

// A gaze raycaster run on demand only: it never joins the input module, its owner calls
// Raycast() and FirstRaycastResult() when it needs to know what the gaze hits.
class GazeHitTestRaycaster : public ZVPointerRaycaster {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace dirudu
