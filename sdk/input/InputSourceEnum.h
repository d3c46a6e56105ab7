#pragma once

namespace dirudu {

// Where the pointer input comes from: tracked hands or a controller.
enum class InputSourceEnum { Hands = 0, Controller = 1 };

// The member name ("Controller"), "Unknown" for other values.
const char* ToString(InputSourceEnum source);

}  // namespace dirudu
