#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace dirudu {

// How grave an SDK error is: the first High error fails the session for the process; Normal
// errors are handed to the application.
enum class Level : std::int32_t { High = 0, Normal = 1 };

// The base of the SDK's typed errors. The message given to the constructor is also what().
class DIRoraveError : public std::runtime_error {
public:
    DIRoraveError(std::string msg, Level level, std::exception_ptr innerException = nullptr)
        : std::runtime_error(msg), level(level), msg(std::move(msg)), innerException(std::move(innerException)) {}

    // The text the error reports: the message; native errors prefix their result code.
    virtual std::string GetErrorMsg() const { return msg; }

    Level level;
    std::string msg;
    std::exception_ptr innerException;
};

}  // namespace dirudu
