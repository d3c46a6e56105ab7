/*
 * Describes an integer rectangle whose width and height may be negative. The edge getters put the
 * edges in order, and Contains and Overlaps read only those getters, so both accept either sign.
 */
#pragma once

#include "engine/math/Vector2Int.h"

namespace engine {

// Integer rectangle in pixels; (x, y) is the minimum corner.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int w, int h) : x(x_), y(y_), width(w), height(h) {}

    // A negative width extends left from x: x 10 with width -4 gives XMin 6 and XMax 10.
    constexpr int XMin() const { return width < 0 ? x + width : x; }
    constexpr int YMin() const { return height < 0 ? y + height : y; }
    constexpr int XMax() const { return width < 0 ? x : x + width; }
    constexpr int YMax() const { return height < 0 ? y : y + height; }
    Vector2Int Position() const { return {x, y}; }
    Vector2Int Size() const { return {width, height}; }

    constexpr bool Contains(const Vector2Int& p) const
    {
        return p.x >= XMin() && p.y >= YMin() && p.x < XMax() && p.y < YMax();
    }
    constexpr bool Overlaps(const RectInt& o) const
    {
        // Strict comparisons keep rectangles that merely share an edge, such as x ranges 0..4 and
        // 4..8, from overlapping.
        return o.XMin() < XMax() && o.XMax() > XMin() && o.YMin() < YMax() && o.YMax() > YMin();
    }
    friend constexpr bool operator==(const RectInt& a, const RectInt& b) = default;
};

} // namespace engine
