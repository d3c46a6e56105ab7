/*
 * Pairs a position with a rotation and composes such pairs without a matrix; there is no scale.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;

    constexpr Pose() = default;
    constexpr Pose(const Vector3& p, const Quaternion& r) : position(p), rotation(r) {}

    static const Pose identity;

    Vector3 Forward() const { return rotation * Vector3::forward; }
    Vector3 Right() const { return rotation * Vector3::right; }
    Vector3 Up() const { return rotation * Vector3::up; }
    // This pose expressed in the space of lhs (lhs applied after this pose).
    Pose GetTransformedBy(const Pose& lhs) const
    {
        // The child offset is turned before the parent position is added: a parent at (5, 0, 0)
        // turned a quarter about z puts a child at (1, 0, 0) at (5, 1, 0).
        return {lhs.position + lhs.rotation * position, lhs.rotation * rotation};
    }
};

inline bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }
inline bool operator!=(const Pose& a, const Pose& b) { return !(a == b); }

} // namespace engine
