#pragma once

#include <exception>
#include <string>

namespace dirudu {

// The text of a caught exception for a log line: its what(), or "unknown exception" for a value
// that is not a std::exception.
std::string ExceptionText(std::exception_ptr error);

}  // namespace dirudu
