#pragma once

#include <atomic>
#include <cstdint>

namespace dirudu {

// Numbers that tie asynchronous requests to their answers: 1, 2, 3, ...
class AsyncToken {
public:
    static std::int32_t GenerateToken() { return ++s_Token; }

private:
    static inline std::atomic<std::int32_t> s_Token{0};
};

}  // namespace dirudu
