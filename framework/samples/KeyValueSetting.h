#pragma once

#include <string>

namespace dirudu {

// A sample record.
struct KeyValueSetting {
    std::string Key;
    std::string Value;
};

}  // namespace dirudu
