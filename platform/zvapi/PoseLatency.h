#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace zvsim {

// Pose to photon as far as the simulator sees it: from the moment the glasses report a head pose
// sampled for a present time to the submit of the frame that carries that present time. A frame
// is late when that took longer than the prediction the pose was sampled with, so it reached
// the display after the moment its pose was meant for. Thread-safe (poses are read on the main
// thread, frames submitted on the render thread).
class PoseLatency {
public:
    struct Figures {
        std::size_t frames = 0;
        double meanMs = 0.0;
        double p99Ms = 0.0;
        double maxMs = 0.0;
        std::size_t late = 0;
    };

    // Pose reports kept for matching; older ones belong to frames that were never submitted.
    static constexpr std::size_t kKeptReports = 64;

    // A head pose sampled for presentTime (glasses' clock) was handed out now.
    void Reported(std::uint64_t presentTime);
    // A frame for presentTime is being submitted now; prediction is how far ahead of its report
    // the pose was sampled. A frame whose pose was never reported is not counted.
    void Submitted(std::uint64_t presentTime, std::uint64_t predictionNanos);
    Figures Summary() const;
    void Clear();

private:
    using Clock = std::chrono::steady_clock;

    mutable std::mutex m_Mutex;
    std::deque<std::pair<std::uint64_t, Clock::time_point>> m_Reports;
    std::vector<double> m_SamplesMs;
    std::size_t m_Late = 0;
};

}  // namespace zvsim
