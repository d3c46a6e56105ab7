#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Lays a bundle face's member cells out in its plane (x across, z up the face): up to two on one
// row, three or four in rows of two, five or more on a square grid.
class IconBundleLayout : public engine::Behaviour {
public:
    // The distance between cells across and between rows.
    engine::Vector2 space{0.1f, 0.1f};

    // Places the active children.
    void UpdateLayout();
};

}  // namespace dirudu
