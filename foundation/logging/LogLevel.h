#pragma once

#include <cstdint>

namespace dirudu {

// Severities of the toolkit logger; a message of level L is written when the threshold is <= L.
enum class LogLevel : std::int32_t {
    All = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Fatal = 5,
    Off = 6,
};

}  // namespace dirudu
