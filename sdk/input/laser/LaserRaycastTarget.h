#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Marks a pointable object with the kind of target it is, so the bright reticle shows the
// matching look over it.
class LaserRaycastTarget : public engine::Behaviour {
public:
    enum class TargetTypeEnum { None = 0, Editable = 1, Pause = 2, Play = 3, Hand = 4 };

    TargetTypeEnum targetType = TargetTypeEnum::None;
};

}  // namespace dirudu
