#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A ray in the plane; its direction is kept normalised.
struct Ray2D {
    Vector2 origin;
    Vector2 direction{1.0f, 0.0f};

    Ray2D() = default;
    Ray2D(const Vector2& o, const Vector2& d) : origin(o), direction(d.Normalized()) {}

    Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
