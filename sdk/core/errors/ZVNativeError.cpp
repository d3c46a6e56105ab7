/*
 * Adds the numeric result code to the message; what() stays without it.
 */
#include "sdk/core/errors/ZVNativeError.h"

namespace dirudu {

std::string ZVNativeError::GetErrorMsg() const {
    return "Error Code-" + std::to_string(static_cast<std::int32_t>(result)) + ": " + msg;
}

}  // namespace dirudu
