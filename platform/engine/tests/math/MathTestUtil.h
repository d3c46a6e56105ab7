/*
 * Gives the math tests tolerant comparisons with readable failures. The stream operators sit in
 * the engine namespace so that argument-dependent lookup finds them for both GoogleTest's messages
 * and the helpers below.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& os, const Vector3& v)
{
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Quaternion& q)
{
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f)
{
    // Each component is held to the tolerance separately. A NaN fails its comparison and so lands
    // in the failure branch.
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

// Angles compared on the circle, so 359.9999 and 0 are near.
inline ::testing::AssertionResult NearAngles(const Vector3& a, const Vector3& b, float tolerance = 1e-2f)
{
    auto close = [tolerance](float p, float q) {
        // The remainder lies in 0 to 360, so a pair across the seam shows a large d: 359.9999
        // against 0 passes because 360 - d is 0.0001.
        float d = std::fmod(std::fabs(p - q), 360.0f);
        return d <= tolerance || 360.0f - d <= tolerance;
    };
    if (close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

} // namespace engine
