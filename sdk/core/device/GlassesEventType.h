#pragma once

#include <cstdint>

namespace dirudu {

// The glasses were put on or taken off (reached as ZVDevice::GlassesEventType).
enum class GlassesEventType : std::int32_t { PutOn = 0, PutOff = 1 };

}  // namespace dirudu
