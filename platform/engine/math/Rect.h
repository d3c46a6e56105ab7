/*
 * Stores a rectangle as a float corner plus a size and derives the far edges and the centre from
 * them on each call, so no second copy of an edge can fall out of step. Setters rewrite the
 * corner, the size or both without checking signs, so a negative width stays stored and leaves
 * XMax below XMin.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle; (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    // Does not reorder its arguments: MinMaxRect(1, 2, 4, 8) gives width 3 and height 6, while
    // swapped edges give a negative size.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float v) { float oldMax = XMax(); x = v; width = oldMax - x; }
    // The old maximum has to be read before y changes, because YMax derives from y. With y 2 and
    // height 5, SetYMin(4) keeps the edge at 7 and leaves height 3.
    void SetYMin(float v) { float oldMax = YMax(); y = v; height = oldMax - y; }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    void Set(float nx, float ny, float w, float h) { x = nx; y = ny; width = w; height = h; }

    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector2& point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    static Vector2 NormalizedToPoint(const Rect& r, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& r, const Vector2& point);
};

// Compares the fields exactly, without the tolerance that Vector2's operator== applies.
constexpr bool operator==(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

} // namespace engine
