#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// A decoration tumbling speed degrees a second about an axis of its own space drawn anew every
// frame from three whole numbers of 0 to 359.
class self_rotate : public engine::Behaviour {
public:
    float speed = 1.0f;

protected:
    void Update() override;
};

}  // namespace dirudu
