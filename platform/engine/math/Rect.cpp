/*
 * Tests points and rectangles for containment and overlap, and converts between positions and
 * fractions of a rectangle. Negative sizes are reordered only when allowInverse is set.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

#include <utility>

namespace engine {

const Rect Rect::zero{};

namespace {
// Describes the same area with sizes of zero or more: x = 10 with width -4 becomes x = 6 with
// width 4.
Rect OrderMinMax(const Rect& r)
{
    Rect o = r;
    if (o.width < 0.0f) {
        o.x += o.width;
        o.width = -o.width;
    }
    if (o.height < 0.0f) {
        o.y += o.height;
        o.height = -o.height;
    }
    return o;
}
} // namespace

// The upper edges are excluded, so a point on a shared edge belongs to one neighbour.
bool Rect::Contains(const Vector2& p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }

bool Rect::Contains(const Vector2& p, bool allowInverse) const
{
    if (!allowInverse) return Contains(p);
    return OrderMinMax(*this).Contains(p);
}

bool Rect::Overlaps(const Rect& o) const
{
    // Strict comparisons: rectangles that merely touch do not overlap.
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
}

bool Rect::Overlaps(const Rect& o, bool allowInverse) const
{
    if (!allowInverse) return Overlaps(o);
    return OrderMinMax(*this).Overlaps(OrderMinMax(o));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, const Vector2& n)
{
    return {Mathf::Lerp(r.x, r.XMax(), n.x), Mathf::Lerp(r.y, r.YMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, const Vector2& p)
{
    return {Mathf::InverseLerp(r.x, r.XMax(), p.x), Mathf::InverseLerp(r.y, r.YMax(), p.y)};
}

} // namespace engine
