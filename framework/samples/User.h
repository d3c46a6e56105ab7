#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// A sample record.
struct User {
    std::int32_t Id = 0;
    std::string Name;
};

}  // namespace dirudu
