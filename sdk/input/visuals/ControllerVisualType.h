#pragma once

#include <string>

namespace dirudu {

// The model shown for a controller.
enum class ControllerVisualType { None = 0, ZelvoKestrel = 1, Phone = 2 };

// The member name ("Phone"), the number for other values.
std::string ToString(ControllerVisualType type);

}  // namespace dirudu
