/*
 * Records each library call and decides whether it is to fail on purpose. Enter writes the call
 * into a fixed-size ring, then looks for a failure set by InjectFailure; no value means that none
 * is due. One mutex guards the log and the failures, and m_HasFailures spares the map lookup when
 * nothing is injected.
 */
#include "zvapi/ApiMonitor.h"


namespace zvsim {

std::optional<ZVResult> ApiMonitor::Enter(const char* function, std::uint64_t handle) {
    std::lock_guard lock(m_Mutex);
    // Only the pointer is kept, so the name must outlive its log entry.
    const ApiCall call{function, handle, std::this_thread::get_id()};
    if (m_Log.size() < kLogCapacity)
        m_Log.push_back(call);
    else
        m_Log[m_Next] = call;
    // After the 65536th call this is back at 0, the oldest entry and the next to be overwritten.
    m_Next = (m_Next + 1) % kLogCapacity;
    if (!m_HasFailures.load(std::memory_order_relaxed)) return std::nullopt;
    auto it = m_Failures.find(function);
    if (it == m_Failures.end()) return std::nullopt;
    const ZVResult result = it->second.result;
    // With times 2, remaining goes 2, 1, 0: the second failing call removes the entry.
    if (it->second.remaining != kAlways && --it->second.remaining == 0) {
        m_Failures.erase(it);
        m_HasFailures = !m_Failures.empty();
    }
    return result;
}

void ApiMonitor::InjectFailure(const std::string& function, ZVResult result, int times) {
    std::lock_guard lock(m_Mutex);
    // 0 or anything below -1 cancels the failure.
    if (times == 0 || times < kAlways) {
        m_Failures.erase(function);
    } else {
        m_Failures[function] = {result, times};
    }
    m_HasFailures = !m_Failures.empty();
}

void ApiMonitor::ClearFailures() {
    std::lock_guard lock(m_Mutex);
    m_Failures.clear();
    m_HasFailures = false;
}

std::vector<ApiCall> ApiMonitor::Calls() const {
    std::lock_guard lock(m_Mutex);
    if (m_Log.size() < kLogCapacity) return m_Log;
    std::vector<ApiCall> ordered(m_Log.begin() + static_cast<std::ptrdiff_t>(m_Next), m_Log.end());
    ordered.insert(ordered.end(), m_Log.begin(), m_Log.begin() + static_cast<std::ptrdiff_t>(m_Next));
    return ordered;
}

std::size_t ApiMonitor::CountCalls(const std::string& function) const {
    std::lock_guard lock(m_Mutex);
    std::size_t count = 0;
    for (const ApiCall& call : m_Log) count += function == call.function ? 1 : 0;
    return count;
}

void ApiMonitor::ClearCalls() {
    std::lock_guard lock(m_Mutex);
    m_Log.clear();
    m_Next = 0;
}

}  // namespace zvsim
