#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "framework/views/MaskAreaData.h"

namespace dirudu {

// Marks a box (the object's position and world scale) whose extent masking materials clip
// against; consumers pass areaPos as "_AreaPos" and the fade's y and z as "_FadeY" and "_FadeZ".
class MaskArea : public engine::Behaviour {
public:
    MaskAreaData::Direction direction = MaskAreaData::Direction::Horizontal;
    engine::Vector3 fade{0.1f, 0.1f, 0.1f};

    // Horizontal: (x + sx/2, x - sx/2, z + sz/2, z - sz/2); vertical takes y in place of x.
    MaskAreaData GetMaskArea() const;
};

}  // namespace dirudu
