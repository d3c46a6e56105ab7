#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace dirudu {

// A pointable object as the framework's effects follow it on their own object: its hover, out,
// down and up. The input layer's interactive item is one and raises them from the pointer's
// events. Main thread.
class PointableItem : public engine::Behaviour {
public:
    engine::Event<> OnHover;
    engine::Event<> OnOut;
    engine::Event<> OnDown;
    engine::Event<> OnUp;
    // True between hover and out.
    bool IsHovering = false;
};

}  // namespace dirudu
