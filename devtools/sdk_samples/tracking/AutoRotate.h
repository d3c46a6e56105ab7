#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Spins the object one degree a frame about the up axis.
class AutoRotate : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace dirudu
