/*
 * A start point and a direction that the constructor and SetDirection normalise, so GetPoint takes
 * a true length; assigning direction directly skips that.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is kept normalised.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.Normalized()) {}

    void SetDirection(const Vector3& d) { direction = d.Normalized(); }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
