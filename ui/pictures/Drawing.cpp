/*
 * Rasterises shapes and masks in software into a float pixel buffer. Each shape method gives Shape
 * a bounding box and an inside test; Shape turns the test into a coverage per pixel, picks the
 * fill colour there and passes both to Blend. Mask skips Shape and blends its own coverage values.
 * Since every call blends over what is already there, the order of calls decides what lies on top.
 * Rgba8 converts the result to bytes, and DistinctColours counts on those bytes.
 */
#include "ui/pictures/Drawing.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace dirudu {

namespace {

constexpr int kSamples = 4;

Ink Mix(const Ink& a, const Ink& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Inside a rounded rectangle whose corners have radius r.
bool InRounded(float px, float py, float x, float y, float w, float h, float r) {
    // Finds the nearest point of the rectangle shrunk by r and tests the distance to it. For a 10
    // x 10 square at the origin with r = 3, (1, 1) is nearest to (3, 3): 4 + 4 = 8 is within 9, so
    // it is inside. For (0.5, 0.5) the sum is 12.5, so it is outside.
    if (px < x || py < y || px > x + w || py > y + h) return false;
    const float cx = std::clamp(px, x + r, x + w - r);
    const float cy = std::clamp(py, y + r, y + h - r);
    const float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

float Edge(float ax, float ay, float bx, float by, float px, float py) {
    // Twice the signed area of the triangle a, b, p: the sign tells on which side of the line a-b
    // the point lies, and 0 means on it.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty.
Drawing::Drawing(int width, int height)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), Ink{0, 0, 0, 0}) {}

// Source-over for straight alpha. The caller must keep x and y inside the picture, as there is no
// check here.
void Drawing::Blend(int x, int y, const Ink& ink, float coverage) {
    const float a = ink.a * coverage;
    if (a <= 0.0f) return;
    Ink& d = m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
    const float out = a + d.a * (1.0f - a);
    if (out <= 0.0f) return;
    // Colours are weighted by alpha and divided by the resulting alpha. White at half coverage
    // over a clear pixel gives alpha 0.5 and still full white, not grey.
    const auto channel = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / out; };
    d = {channel(ink.r, d.r), channel(ink.g, d.g), channel(ink.b, d.b), out};
}

template <class Inside>
void Drawing::Shape(float x0, float y0, float x1, float y1, const Fill& fill, Inside inside) {
    // The loop is clipped to the picture, so shapes may reach past its edges or lie wholly
    // outside, where the ranges are empty.
    const int left = std::max(0, static_cast<int>(std::floor(x0))), right = std::min(m_Width - 1, static_cast<int>(std::ceil(x1)));
    const int top = std::max(0, static_cast<int>(std::floor(y0))), bottom = std::min(m_Height - 1, static_cast<int>(std::ceil(y1)));
    // A minimum span keeps the gradient division below from dividing by zero for a flat shape.
    const float spanX = std::max(x1 - x0, 1e-3f), spanY = std::max(y1 - y0, 1e-3f);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // A pixel whose corners and centre agree lies wholly in or out (the shapes' parts are
            // wider than a pixel); only the others are sampled 4 x 4.
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const bool centre = inside(fx + 0.5f, fy + 0.5f);
            const bool uniform = inside(fx, fy) == centre && inside(fx + 1, fy) == centre &&
                                 inside(fx, fy + 1) == centre && inside(fx + 1, fy + 1) == centre;
            int hits = uniform && centre ? kSamples * kSamples : 0;
            if (!uniform) {
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        if (inside(fx + (static_cast<float>(sx) + 0.5f) / kSamples, fy + (static_cast<float>(sy) + 0.5f) / kSamples))
                            ++hits;
            }
            if (hits == 0) continue;
            // Measured from the unclipped box, so a shape cut by the picture's edge keeps its
            // gradient. The centre can lie just outside the box in an edge pixel, hence the clamp
            // below. With x0 = 10 and a span of 20, pixel 14 gets t = 4.5 / 20 = 0.225.
            const float t = fill.horizontal ? (static_cast<float>(x) + 0.5f - x0) / spanX
                                            : (static_cast<float>(y) + 0.5f - y0) / spanY;
            Blend(x, y, Mix(fill.from, fill.to, std::clamp(t, 0.0f, 1.0f)),
                  static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Drawing::Background(const Fill& fill) {
    // Blended like any shape, so a translucent fill lets earlier drawing show through.
    Shape(0, 0, static_cast<float>(m_Width), static_cast<float>(m_Height), fill, [](float, float) { return true; });
}

void Drawing::RoundedRect(float x, float y, float w, float h, float radius, const Fill& fill) {
    // With a larger radius the clamp bounds in InRounded would cross, which std::clamp does not
    // allow.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    Shape(x, y, x + w, y + h, fill, [=](float px, float py) { return InRounded(px, py, x, y, w, h, r); });
}

void Drawing::RoundedFrame(float x, float y, float w, float h, float radius, float line, const Ink& ink) {
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    // Taking the line width off the radius keeps both arcs on one centre, so the band is equally
    // wide round the corners. A line wider than half the box leaves no inner rectangle: for w = 10
    // and line = 6 it would run from 6 to 4, no point passes its bounds test, and the frame is
    // filled.
    const float ri = std::max(0.0f, r - line);
    Shape(x, y, x + w, y + h, Fill::Solid(ink), [=](float px, float py) {
        return InRounded(px, py, x, y, w, h, r) &&
               !InRounded(px, py, x + line, y + line, w - 2 * line, h - 2 * line, ri);
    });
}

void Drawing::Ellipse(float cx, float cy, float rx, float ry, const Fill& fill) {
    if (rx <= 0 || ry <= 0) return;
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, fill, [=](float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void Drawing::Ring(float cx, float cy, float rx, float ry, float line, const Ink& ink) {
    if (rx <= 0 || ry <= 0) return;
    // The floor keeps the inner test from dividing by zero when the line is as wide as the
    // ellipse.
    const float ix = std::max(rx - line, 1e-3f), iy = std::max(ry - line, 1e-3f);
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, Fill::Solid(ink), [=](float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        const float ex = (px - cx) / ix, ey = (py - cy) / iy;
        return dx * dx + dy * dy <= 1.0f && ex * ex + ey * ey > 1.0f;
    });
}

void Drawing::Triangle(float x0, float y0, float x1, float y1, float x2, float y2, const Fill& fill) {
    const float area = Edge(x0, y0, x1, y1, x2, y2);
    // Three points on one line enclose nothing and give no winding.
    if (area == 0.0f) return;
    // Flips the edge signs for the opposite winding, so inside is not negative for all three edges
    // either way.
    const float s = area > 0 ? 1.0f : -1.0f;
    Shape(std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}), std::max({y0, y1, y2}), fill,
          [=](float px, float py) {
              return s * Edge(x0, y0, x1, y1, px, py) >= 0 && s * Edge(x1, y1, x2, y2, px, py) >= 0 &&
                     s * Edge(x2, y2, x0, y0, px, py) >= 0;
          });
}

void Drawing::Mask(const std::vector<std::uint8_t>& coverage, int maskWidth, int maskHeight, int x, int y,
                   const Ink& ink) {
    // A buffer too short for the stated size draws nothing, so the loops cannot read past its end.
    if (coverage.size() < static_cast<std::size_t>(maskWidth) * static_cast<std::size_t>(std::max(0, maskHeight))) return;
    for (int row = 0; row < maskHeight; ++row) {
        const int py = y + row;
        if (py < 0 || py >= m_Height) continue;
        for (int col = 0; col < maskWidth; ++col) {
            const int px = x + col;
            if (px < 0 || px >= m_Width) continue;
            Blend(px, py, ink, static_cast<float>(coverage[static_cast<std::size_t>(row * maskWidth + col)]) / 255.0f);
        }
    }
}

std::vector<std::uint8_t> Drawing::Rgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_Pixels.size() * 4);
    // Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and then 128.
    const auto unit = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Ink& p : m_Pixels) {
        bytes.push_back(unit(p.r));
        bytes.push_back(unit(p.g));
        bytes.push_back(unit(p.b));
        bytes.push_back(unit(p.a));
    }
    return bytes;
}

int Drawing::DistinctColours(int limit) const {
    std::set<std::uint32_t> colours;
    const std::vector<std::uint8_t> bytes = Rgba8();
    // Stops as soon as the limit is reached, so the result never exceeds a positive limit. Colours
    // that differ only below one 8-bit step count as one.
    for (std::size_t i = 0; i + 3 < bytes.size() && static_cast<int>(colours.size()) < limit; i += 4)
        colours.insert(static_cast<std::uint32_t>(bytes[i]) << 24 | static_cast<std::uint32_t>(bytes[i + 1]) << 16 |
                       static_cast<std::uint32_t>(bytes[i + 2]) << 8 | bytes[i + 3]);
    return static_cast<int>(colours.size());
}

}  // namespace dirudu
