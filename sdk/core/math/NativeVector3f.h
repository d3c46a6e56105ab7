#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace dirudu {

// Three packed floats as the native glasses library exchanges them. Mind the asymmetry the
// callers rely on: the constructor from an engine vector copies z as it is, while
// ToEngineVector3 negates it.
struct NativeVector3f {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr NativeVector3f() = default;
    constexpr NativeVector3f(float x, float y, float z) : X(x), Y(y), Z(z) {}
    explicit constexpr NativeVector3f(const engine::Vector3& v) : X(v.x), Y(v.y), Z(v.z) {}

    // The zero vector.
    static const NativeVector3f identity;

    // (X, Y, -Z).
    engine::Vector3 ToEngineVector3() const { return {X, Y, -Z}; }

    // 0, 1, 2 read X, Y, Z; any other index reads -1.
    float operator[](int index) const;
    // 0, 1, 2 write X, Y, Z; any other index writes nothing.
    void Set(int index, float value);

    // "x:{0}, y:{1}, z:{2}".
    std::string ToString() const;
};

static_assert(sizeof(NativeVector3f) == 12);

}  // namespace dirudu
