#pragma once

#include <stdexcept>
#include <string>

namespace dirudu {

// An object asked for as a type it cannot be turned into.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace dirudu
