#pragma once
// Drawing into a display's picture in the app's own coordinates: a display turned by r quarter turns
// shows its app upright, so the app sees a canvas of the turned size (width and height swapped for odd
// turns) and the canvas places each of its pixels where the turned picture needs it.
#include <cstdint>

#include "phone/display/DisplayFrame.h"

namespace phone {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

class Canvas {
 public:
  Canvas(DisplayFrame& frame, int rotation);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }

  // Shapes are clipped to the canvas.
  void Fill(Rgba color);
  void FillRect(int x, int y, int width, int height, Rgba color);
  void FillCircle(float cx, float cy, float radius, Rgba color);
  // A stroke of round dabs from one point to the other.
  void Line(float x0, float y0, float x1, float y1, float radius, Rgba color);
  // A seven-segment digit (0-9) in a box of the size; a colon for -1.
  void Digit(int digit, int x, int y, int width, int height, Rgba color);
  Rgba Pixel(int x, int y) const;

 private:
  std::size_t Offset(int x, int y) const;  // the buffer offset of a canvas pixel

  DisplayFrame& m_Frame;
  int m_Rotation;
  int m_Width;
  int m_Height;
};

}  // namespace phone
