#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Buttons switch the session's horizontal plane detection on and off while it runs.
class SwitchPlaneDetect : public engine::Behaviour {
public:
    void EnablePlaneDetect();
    void DisablePlaneDetect();
    void SwitchPlaneDetectConfig(bool flag);
};

}  // namespace dirudu
