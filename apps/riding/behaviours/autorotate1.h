#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// A decoration turning about the world's down axis, speed degrees a second.
class autorotate1 : public engine::Behaviour {
public:
    float speed = 10.0f;

protected:
    void Update() override;
};

}  // namespace dirudu
