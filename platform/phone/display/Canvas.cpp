/*
 * Draws plain shapes into an RGBA picture that may be turned by quarter turns. The shapes come
 * down to FillRect or FillCircle, which clip in canvas coordinates and then ask Offset where each
 * pixel lies in the buffer. Offset does no range check, so a new shape has to clip before it calls
 * it. Colours overwrite what was there, alpha included; nothing is blended.
 */
#include "phone/display/Canvas.h"

#include <algorithm>
#include <cmath>

namespace phone {

// The double modulo brings negative turns into 0 to 3: -1 gives ((-1) + 4) % 4 = 3.
Canvas::Canvas(DisplayFrame& frame, int rotation)
    : m_Frame(frame),
      m_Rotation(((rotation % 4) + 4) % 4),
      m_Width(m_Rotation % 2 ? frame.height : frame.width),
      m_Height(m_Rotation % 2 ? frame.width : frame.height) {}

// Turns a canvas pixel into a byte offset, four bytes a pixel. On a 4 by 2 frame with rotation 1
// the canvas is 2 by 4, and its pixel (0,0) lands at px = 4 - 1 - 0 = 3, py = 0, so at byte 12.
std::size_t Canvas::Offset(int x, int y) const {
  const int w = m_Frame.width;
  const int h = m_Frame.height;
  int px = x;
  int py = y;
  switch (m_Rotation) {
    case 1: px = w - 1 - y, py = x; break;
    case 2: px = w - 1 - x, py = h - 1 - y; break;
    case 3: px = y, py = h - 1 - x; break;
    default: break;
  }
  return (static_cast<std::size_t>(py) * w + px) * 4;
}

void Canvas::Fill(Rgba color) { FillRect(0, 0, m_Width, m_Height, color); }

void Canvas::FillRect(int x, int y, int width, int height, Rgba color) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(m_Width, x + std::max(0, width)), y1 = std::min(m_Height, y + std::max(0, height));
  if (x0 >= x1 || y0 >= y1) return;
  const std::uint8_t px[4] = {color.r, color.g, color.b, color.a};
  if (m_Rotation == 0) {
    // Unturned, a row of the canvas is a row of the picture.
    for (int row = y0; row < y1; ++row) {
      std::uint8_t* out = &m_Frame.rgba[Offset(x0, row)];
      for (int i = 0; i < x1 - x0; ++i, out += 4) std::copy(px, px + 4, out);
    }
    return;
  }
  for (int row = y0; row < y1; ++row)
    for (int col = x0; col < x1; ++col) std::copy(px, px + 4, &m_Frame.rgba[Offset(col, row)]);
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgba color) {
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
  const int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(cx + radius)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
  const int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(cy + radius)));
  const std::uint8_t px[4] = {color.r, color.g, color.b, color.a};
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Distance is measured from the pixel's centre. With centre (5,5) and radius 1, pixels 4 and
      // 5 are 0.5 away on each axis and are filled, while pixel 6 is 1.5 away and is not.
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      if (dx * dx + dy * dy <= radius * radius) std::copy(px, px + 4, &m_Frame.rgba[Offset(x, y)]);
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float radius, Rgba color) {
  const float length = std::hypot(x1 - x0, y1 - y0);
  const float step = std::max(1.0f, radius * 0.5f);
  // At least one step, so that a line of no length does not divide by zero below. Length 10 with
  // radius 4 gives step 2, 5 steps and 6 dabs.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    FillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, color);
  }
}

void Canvas::Digit(int digit, int x, int y, int width, int height, Rgba color) {
  const int t = std::max(1, width / 6);  // segment thickness
  if (digit < 0) {
    FillRect(x + width / 2 - t / 2, y + height / 3 - t / 2, t, t, color);
    FillRect(x + width / 2 - t / 2, y + 2 * height / 3 - t / 2, t, t, color);
    return;
  }
  // Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left), g (middle).
  static constexpr unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  // Digits above 9 are drawn as 9; negative ones have already returned as a colon.
  const unsigned char on = kSegments[std::clamp(digit, 0, 9)];
  const int half = height / 2;
  if (on & 0x01) FillRect(x, y, width, t, color);
  if (on & 0x02) FillRect(x + width - t, y, t, half, color);
  if (on & 0x04) FillRect(x + width - t, y + half, t, height - half, color);
  if (on & 0x08) FillRect(x, y + height - t, width, t, color);
  if (on & 0x10) FillRect(x, y + half, t, height - half, color);
  if (on & 0x20) FillRect(x, y, t, half, color);
  if (on & 0x40) FillRect(x, y + half - t / 2, width, t, color);
}

Rgba Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {0, 0, 0, 0};
  const std::uint8_t* p = &m_Frame.rgba[Offset(x, y)];
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace phone
