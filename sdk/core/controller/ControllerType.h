#pragma once

#include <cstdint>

namespace dirudu {

// The kind of a controller; the native library's values, and the SDK's own for hands and the
// emulated controller.
enum class ControllerType : std::int32_t {
    CONTROLLER_TYPE_UNKNOWN = -1,
    CONTROLLER_TYPE_ZELVOKESTREL = 0,
    CONTROLLER_TYPE_PHONE = 1,
    CONTROLLER_TYPE_HAND = 2,
    CONTROLLER_TYPE_EDITOR = 1001,
};

// The member name ("CONTROLLER_TYPE_PHONE"), "Unknown" for other values.
const char* ToString(ControllerType type);

}  // namespace dirudu
