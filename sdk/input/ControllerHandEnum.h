#pragma once

namespace dirudu {

// A hand of the user; with two controllers also the index of the hand's controller state.
enum class ControllerHandEnum { Right = 0, Left = 1 };

// The member name ("Right").
const char* ToString(ControllerHandEnum hand);

}  // namespace dirudu
