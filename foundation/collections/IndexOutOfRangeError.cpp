/*
 * Builds the position error, handing the message to std::out_of_range and keeping the parameter
 * name.
 */
#include "foundation/collections/IndexOutOfRangeError.h"

namespace dirudu {

IndexOutOfRangeError::IndexOutOfRangeError(std::string paramName, const std::string& message)
    : std::out_of_range(message), m_ParamName(std::move(paramName)) {}

} // namespace dirudu
