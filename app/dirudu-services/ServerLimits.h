#pragma once

#include <chrono>
#include <cstddef>

namespace dirudu {

// What one client may ask of the loopback services before it is refused. The defaults hold for
// every use; tests shorten the deadline.
struct ServerLimits {
    // The request line and header fields together; more is answered 431.
    std::size_t MaxHeadBytes = 32 * 1024;
    // Header fields; more is answered 431.
    std::size_t MaxHeaderFields = 100;
    // A body declared larger is answered 413 before any of it is read.
    std::size_t MaxBodyBytes = 4 * 1024 * 1024;
    // The whole head and body must arrive within this time from the connection's start (408 or closed).
    std::chrono::milliseconds RequestDeadline{10000};
    // Threads serving connections: started as connections need them, so slow clients hold only their own.
    std::size_t MaxWorkers = 512;
    // The queue of connections not yet accepted.
    int Backlog = 1024;
};

}  // namespace dirudu
