#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/input/state/ControllerState.h"

namespace dirudu {

// The right controller's APP click recentres the world on the head, pitch included.
class CameraResetController : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    void ResetCameraToOrigin(bool resetPitch);

private:
    ControllerState::ButtonAction m_Click;
};

}  // namespace dirudu
