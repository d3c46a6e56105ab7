#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// A decoration turning about its own up axis, speed degrees a second.
class autorotate : public engine::Behaviour {
public:
    float speed = 10.0f;

protected:
    void Update() override;
};

}  // namespace dirudu
