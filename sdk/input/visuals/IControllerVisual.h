#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

class ControllerState;

// The component on the root of a controller model.
class IControllerVisual : public engine::Behaviour {
public:
    // Shows or hides the model.
    virtual void SetActive(bool isActive) = 0;
    virtual void UpdateVisual(const ControllerState& state) = 0;
    // Destroys the model's object.
    virtual void DestroySelf() = 0;
};

}  // namespace dirudu
