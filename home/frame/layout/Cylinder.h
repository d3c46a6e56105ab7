#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace dirudu {

// A closed solid cylinder in world coordinates: the side of the given radius around the segment
// from p0 to p1 and the two end discs. The circle layouts aim rays at it instead of a collider.
class Cylinder {
public:
    engine::Vector3 p0;
    engine::Vector3 p1;
    float radius = 0.0f;

    Cylinder() = default;
    Cylinder(const engine::Vector3& p0_, const engine::Vector3& p1_, float radius_) : p0(p0_), p1(p1_), radius(radius_) {}

    // p1 - p0, not normalised.
    engine::Vector3 ComputeDirection() const { return p1 - p0; }

    // The first point of the solid's surface at or ahead of the ray's origin: where the ray enters
    // it from outside, where it leaves it from inside. False for an axis no longer than 0.000001,
    // a miss, or a hit beyond `distance`. On success sets the hit's distance and point only.
    bool Raycast(const engine::Ray& ray, float distance, engine::RaycastHit& hit) const;
};

}  // namespace dirudu
