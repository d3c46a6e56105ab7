#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Casts the ray of `ray` (its forward direction, 10 long) against the polygon of the corners'
// positions when it starts and logs whether it hits.
class RaycastPolygonDemo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ray;
    std::vector<engine::Ref<engine::Transform>> polygon;

    // The answer logged.
    bool Run();
    void Start() override { Run(); }
};

}  // namespace dirudu
