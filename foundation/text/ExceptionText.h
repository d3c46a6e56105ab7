#pragma once

#include <exception>
#include <string>

namespace dirudu {

// The text of a caught exception for a log line or an error answer: its what(), or `unknown` for
// a value that is not a std::exception.
std::string ExceptionText(std::exception_ptr error, const char* unknown = "unknown exception");

}  // namespace dirudu
