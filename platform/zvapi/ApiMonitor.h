#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "zvapi/zv_api.h"

namespace zvsim {

// One call into the library, as the call log keeps it.
struct ApiCall {
    const char* function = "";
    // The call's first handle argument (0 for calls that take none).
    std::uint64_t handle = 0;
    std::thread::id thread;
};

// What every library call passes first: the call log (the most recent calls, oldest dropped)
// and the failures injected per function. Thread-safe.
class ApiMonitor {
public:
    static constexpr std::size_t kLogCapacity = 1u << 16;
    static constexpr int kAlways = -1;

    // Logs the call; the injected result when a failure of the function is due.
    std::optional<ZVResult> Enter(const char* function, std::uint64_t handle);

    // The function's next `times` calls (kAlways: every call) answer result and do nothing else.
    void InjectFailure(const std::string& function, ZVResult result, int times);
    void ClearFailures();

    // The logged calls, oldest first.
    std::vector<ApiCall> Calls() const;
    std::size_t CountCalls(const std::string& function) const;
    void ClearCalls();

private:
    struct Failure {
        ZVResult result;
        int remaining;
    };

    mutable std::mutex m_Mutex;
    std::vector<ApiCall> m_Log;  // a ring of kLogCapacity once full
    std::size_t m_Next = 0;
    std::atomic<bool> m_HasFailures{false};
    std::unordered_map<std::string, Failure> m_Failures;
};

}  // namespace zvsim
