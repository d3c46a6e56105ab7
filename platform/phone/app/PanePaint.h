#pragma once
// Drawing on the phone pane's RGBA pictures, whose rows run from the bottom; boxes are fractions of the
// screen measured from its top.
#include <cstdint>
#include <string>
#include <vector>

#include "phone/app/PhoneScreen.h"

namespace phone {

struct PaneColour {
  std::uint8_t r, g, b;
};

void FillPaneBox(std::vector<std::uint8_t>& rgba, int width, int height, const ControllerLayout::Box& box, PaneColour colour);

// Breaks lines longer than `columns` characters; NULs are dropped.
std::string WrapPaneText(const std::string& text, std::size_t columns);

}  // namespace phone
