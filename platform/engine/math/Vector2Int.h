/*
 * Defines an integer vector with exact arithmetic and equality that converts implicitly to Vector2
 * wherever a float vector is expected. The way back is lossy, so it must name its rounding: floor,
 * ceiling or nearest.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    // Floats hold integers exactly only up to 2^24 (16777216), so larger coordinates may be
    // rounded.
    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; } // NOLINT
    // The sum is an int: components up to 32767 in size fit, but (32768, 32768) reaches 2^31 and
    // overflows.
    constexpr int SqrMagnitude() const { return x * x + y * y; }

    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);
    static Vector2Int RoundToInt(const Vector2& v);

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) = default;
};

} // namespace engine
