#pragma once

#include <string>

#include "engine/math/Vector4.h"

namespace dirudu {

// Four packed floats as the native glasses library exchanges them: a column of NativeMat4f.
struct NativeVector4f {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    constexpr NativeVector4f() = default;
    constexpr NativeVector4f(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    explicit constexpr NativeVector4f(const engine::Vector4& v) : X(v.x), Y(v.y), Z(v.z), W(v.w) {}

    engine::Vector4 ToEngineVector4() const { return {X, Y, Z, W}; }
    // "{0}, {1}, {2}, {3}".
    std::string ToString() const;
};

static_assert(sizeof(NativeVector4f) == 16);

}  // namespace dirudu
