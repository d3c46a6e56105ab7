#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/dirudu-services/ServerLimits.h"

namespace dirudu {

// The head of a request (request line and header fields) as read so far, checked before the HTTP
// library parses it: the library reads any number of header lines, lets a NUL into a value and takes
// the first of two different Content-Length values.
struct RequestHead {
    enum class State { Incomplete, Ready, Refused };

    State Verdict = State::Incomplete;
    // Ready: the bytes up to and including the blank line, and the body's declared length (none: no body).
    std::size_t Size = 0;
    std::optional<std::uint64_t> ContentLength;
    // Refused: the status to answer (400, 411, 431) and why.
    int Status = 0;
    std::string Reason;

    // `bytes` is what the connection has sent so far; the limits apply before the head is complete.
    static RequestHead Inspect(std::string_view bytes, const ServerLimits& limits);
};

}  // namespace dirudu
