/*
 * Defines an integer vector with exact arithmetic and equality that converts implicitly to
 * Vector3. Converting from Vector3 goes through a named floor, ceiling or rounding function, so a
 * fraction is never dropped silently.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    // Also applies inside expressions: no integer division is defined, so (3, 5, 7) / 2 becomes
    // the Vector3 (1.5, 2.5, 3.5).
    operator Vector3() const // NOLINT
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Computed in int, so three equal components overflow once they exceed 26754.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }

    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);
    static Vector3Int RoundToInt(const Vector3& v);

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) = default;
};

} // namespace engine
