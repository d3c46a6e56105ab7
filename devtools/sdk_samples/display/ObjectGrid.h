#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Lays the object's children out on a grid centred on it: rows top to bottom, columns left to
// right, in child order; children beyond row × col keep their places.
class ObjectGrid : public engine::Behaviour {
public:
    engine::Vector2 Spacing;  // x between columns, y between rows
    int row = 0;
    int col = 0;

    void Range();
};

}  // namespace dirudu
