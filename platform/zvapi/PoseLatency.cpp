/*
 * Pairs each pose report with the frame submitted for the same present time and keeps the elapsed
 * milliseconds as a sample. Both sides share the report queue and the samples under one mutex.
 */
#include "zvapi/PoseLatency.h"

#include <algorithm>

namespace zvsim {

void PoseLatency::Reported(std::uint64_t presentTime) {
    // Read before locking, so that waiting for the mutex does not shift the measured time.
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(m_Mutex);
    // The first report for a present time stands: a later read of the same pose does not make
    // the frame look faster than it was.
    for (const auto& report : m_Reports)
        if (report.first == presentTime) return;
    m_Reports.emplace_back(presentTime, now);
    if (m_Reports.size() > kKeptReports) m_Reports.pop_front();
}

void PoseLatency::Submitted(std::uint64_t presentTime, std::uint64_t predictionNanos) {
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(m_Mutex);
    const auto report = std::find_if(m_Reports.begin(), m_Reports.end(),
                                     [presentTime](const auto& entry) { return entry.first == presentTime; });
    if (report == m_Reports.end()) return;
    const double ms = std::chrono::duration<double, std::milli>(now - report->second).count();
    // Each report is used once: a second submit for the same present time finds nothing and is not
    // counted.
    m_Reports.erase(report);
    m_SamplesMs.push_back(ms);
    if (ms * 1e6 > static_cast<double>(predictionNanos)) ++m_Late;
}

PoseLatency::Figures PoseLatency::Summary() const {
    std::vector<double> samples;
    Figures figures;
    {
        std::lock_guard lock(m_Mutex);
        // Copied so that sorting neither holds the lock nor reorders the stored samples.
        samples = m_SamplesMs;
        figures.late = m_Late;
    }
    figures.frames = samples.size();
    if (samples.empty()) return figures;
    double sum = 0.0;
    for (double ms : samples) sum += ms;
    figures.meanMs = sum / static_cast<double>(samples.size());
    std::sort(samples.begin(), samples.end());
    // The rank is 99% of the count, rounded up, less one for the index: 200 samples give index
    // 197, a single sample index 0.
    figures.p99Ms = samples[std::min(samples.size() - 1, (samples.size() * 99 + 99) / 100 - 1)];
    figures.maxMs = samples.back();
    return figures;
}

void PoseLatency::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Reports.clear();
    m_SamplesMs.clear();
    m_Late = 0;
}

}  // namespace zvsim
