#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace dirudu {

// The box a masking material clips against: its two bounds on the first plane axis, then on z.
struct MaskAreaData {
    enum class Direction : int { Horizontal = 0, Vertical = 1 };

    Direction direction = Direction::Horizontal;
    engine::Vector4 areaPos;
    engine::Vector3 fade;
};

}  // namespace dirudu
