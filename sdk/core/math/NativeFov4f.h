#pragma once

#include <array>
#include <string>

namespace dirudu {

// The tangents of a frustum's four half-angles. In the head's coordinate frame they are signed
// positions of the edges on the plane at distance 1 (left < right, bottom < top).
struct NativeFov4f {
    float left_tan = 0.0f;
    float right_tan = 0.0f;
    float top_tan = 0.0f;
    float bottom_tan = 0.0f;

    constexpr NativeFov4f() = default;
    constexpr NativeFov4f(float left, float right, float top, float bottom)
        : left_tan(left), right_tan(right), top_tan(top), bottom_tan(bottom) {}

    // Left, right, bottom, top: bottom before top.
    std::array<float, 4> ToXRFloats() const { return {left_tan, right_tan, bottom_tan, top_tan}; }
    // "left_tan:{0}, right_tan:{1}, top_tan:{2}, bottom_tan:{3}".
    std::string ToString() const;
};

static_assert(sizeof(NativeFov4f) == 16);

}  // namespace dirudu
