#pragma once

#include <cstdint>
#include <vector>

namespace dirudu {

// A colour of a drawing, straight (not premultiplied) alpha, channels in [0, 1].
struct Ink {
    float r = 0, g = 0, b = 0, a = 1;
    static Ink Of(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
};

// How a shape is filled: one colour, or a gradient from `from` to `to` running from the shape's
// top to its bottom (vertical) or its left to its right.
struct Fill {
    Ink from;
    Ink to;
    bool horizontal = false;
    static Fill Solid(const Ink& ink) { return {ink, ink, false}; }
    static Fill Vertical(const Ink& top, const Ink& bottom) { return {top, bottom, false}; }
    static Fill Horizontal(const Ink& left, const Ink& right) { return {left, right, true}; }
};

// A picture composed of shapes, gradients and coverage masks (glyphs), drawn one over the other
// with smoothed edges (each edge pixel sampled 4 x 4 times). Coordinates are pixels from the top left.
// Needs nothing of the engine, so the build's picture generator draws with it too.
class Drawing {
public:
    Drawing(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // The whole picture.
    void Background(const Fill& fill);
    // A rectangle with rounded corners (radius clamped to half the shorter side).
    void RoundedRect(float x, float y, float w, float h, float radius, const Fill& fill);
    // The band of a rounded rectangle's outline, `line` pixels wide inside its edge.
    void RoundedFrame(float x, float y, float w, float h, float radius, float line, const Ink& ink);
    void Ellipse(float cx, float cy, float rx, float ry, const Fill& fill);
    // A ring: the band between an ellipse and the same ellipse `line` pixels smaller.
    void Ring(float cx, float cy, float rx, float ry, float line, const Ink& ink);
    // A triangle's inside, any winding.
    void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, const Fill& fill);
    // A coverage mask of maskWidth x maskHeight (rows top down, 0..255) stamped at (x, y) in a colour.
    void Mask(const std::vector<std::uint8_t>& coverage, int maskWidth, int maskHeight, int x, int y, const Ink& ink);

    const Ink& At(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y * m_Width + x)]; }
    // 8-bit RGBA, rows top down.
    std::vector<std::uint8_t> Rgba8() const;
    // How many different colours the picture holds (opaque and clear count too), up to `limit`.
    int DistinctColours(int limit) const;

private:
    template <class Inside>
    void Shape(float x0, float y0, float x1, float y1, const Fill& fill, Inside inside);
    void Blend(int x, int y, const Ink& ink, float coverage);

    int m_Width;
    int m_Height;
    std::vector<Ink> m_Pixels;
};

}  // namespace dirudu
