#pragma once
// A small built-in pixel font for the phone screen's own pictures (labels of the controller menu, the debug
// page and the permission prompt): 5 x 7 dots a character, capitals, digits and common punctuation; small
// letters are drawn as capitals and other characters as '?'.
#include <cstdint>
#include <string_view>
#include <vector>

namespace phone {

struct PixelColour {
  std::uint8_t r, g, b;
};

class PixelFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  // A character cell with its gap, in dots.
  static constexpr int kAdvance = 6;
  static constexpr int kLineHeight = 9;

  // Draws text with its top-left corner at (x, y) (pixels from the top left) in an RGBA32 picture whose rows
  // run from the bottom, each dot `scale` pixels wide; clipped to the picture. Line breaks start new lines.
  static void Draw(std::vector<std::uint8_t>& rgba, int width, int height, int x, int y, int scale,
                   std::string_view text, PixelColour colour);
  // Width in pixels of the longest line at that scale.
  static int Width(std::string_view text, int scale);
};

}  // namespace phone
