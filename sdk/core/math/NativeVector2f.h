#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace dirudu {

// Two packed floats as the native glasses library exchanges them.
struct NativeVector2f {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr NativeVector2f() = default;
    constexpr NativeVector2f(float x, float y) : X(x), Y(y) {}
    explicit constexpr NativeVector2f(const engine::Vector2& v) : X(v.x), Y(v.y) {}

    engine::Vector2 ToEngineVector2() const { return {X, Y}; }
    // "x:{0}, y:{1}".
    std::string ToString() const;
};

static_assert(sizeof(NativeVector2f) == 8);

}  // namespace dirudu
