/*
 * Fills rectangles in an RGBA picture and wraps text to a column width, using nothing but its
 * arguments. The caller must size the picture to at least width * height * 4 bytes, as the fill
 * clamps to the width and height but does not look at the buffer's size.
 */
#include "phone/app/PanePaint.h"

#include <algorithm>

namespace phone {

void FillPaneBox(std::vector<std::uint8_t>& rgba, int width, int height, const ControllerLayout::Box& box, PaneColour colour) {
  // The box's top is the picture's upper rows.
  const int x0 = static_cast<int>(box.left * static_cast<float>(width));
  // Right and upper edges are exclusive, so boxes sharing an edge do not overlap. At height 400,
  // top 0.25 and bottom 0.5 fill rows 200 to 299.
  const int x1 = static_cast<int>(box.right * static_cast<float>(width));
  const int y0 = static_cast<int>((1 - box.bottom) * static_cast<float>(height));
  const int y1 = static_cast<int>((1 - box.top) * static_cast<float>(height));
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
      p[3] = 255;
    }
}

// With 4 columns "abcdef" becomes "abcd" and "ef"; a newline arriving just at the full column
// gives one break, not two. Columns count bytes.
std::string WrapPaneText(const std::string& text, std::size_t columns) {
  std::string out;
  std::size_t column = 0;
  for (char c : text) {
    if (c == '\n' || column == columns) {
      out += '\n';
      column = 0;
      if (c == '\n') continue;
    }
    if (c == '\0') continue;
    out += c;
    ++column;
  }
  return out;
}

}  // namespace phone
