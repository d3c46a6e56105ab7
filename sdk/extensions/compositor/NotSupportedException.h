#pragma once

#include <stdexcept>
#include <string>

namespace dirudu {

// An operation the object does not support in its present state.
class NotSupportedException : public std::runtime_error {
public:
    explicit NotSupportedException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace dirudu
