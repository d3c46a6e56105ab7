#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Four buttons of the sample scene switch head tracking to 6DoF, 3DoF, 0DoF or 0DoF-stable,
// without adapting to the glasses, and log whether the switch succeeded.
class ChangeModeController : public engine::Behaviour {
public:
    void ChangeTo6Dof();
    void ChangeTo3Dof();
    void ChangeTo0Dof();
    void ChangeTo0DofStable();
};

}  // namespace dirudu
