#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// The native glasses library's version as it writes it out.
struct ZVVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t revision = 0;

    // "{major}.{minor}.{revision}".
    std::string ToString() const;
};

}  // namespace dirudu
