#pragma once
// One picture of a virtual display: RGBA8 pixels, the display's top row first.
#include <cstdint>
#include <vector>

namespace phone {

struct DisplayFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  DisplayFrame() = default;
  DisplayFrame(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
};

}  // namespace phone
