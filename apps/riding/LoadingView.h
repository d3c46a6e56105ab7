#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// The loading indicator: turns a fixed step every frame about its own backward axis.
class LoadingView : public engine::Behaviour {
public:
    float m_RotationSpeed = 6.0f;

protected:
    void Update() override;
};

}  // namespace dirudu
