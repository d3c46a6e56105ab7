#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "zvapi/PoseLatency.h"

namespace zvsim {
namespace {

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

TEST(PoseLatencyTest, AFrameIsTimedOnceFromTheFirstReportOfItsPresentTime) {
    PoseLatency latency;
    latency.Reported(100);
    latency.Reported(100);
    latency.Reported(200);
    // Any time taken is longer than no prediction at all, and shorter than the longest.
    latency.Submitted(100, 0);
    latency.Submitted(100, 0);  // its report is used up
    latency.Submitted(300, 0);  // never reported
    latency.Submitted(200, kNever);
    const PoseLatency::Figures figures = latency.Summary();
    EXPECT_EQ(figures.frames, 2u);
    EXPECT_EQ(figures.late, 1u);
    EXPECT_GE(figures.meanMs, 0.0);
    EXPECT_LE(figures.meanMs, figures.maxMs);
    EXPECT_LE(figures.p99Ms, figures.maxMs);

    latency.Clear();
    latency.Submitted(200, kNever);
    EXPECT_EQ(latency.Summary().frames, 0u);
}

TEST(PoseLatencyTest, OnlyTheRecentReportsAreKept) {
    PoseLatency latency;
    for (std::uint64_t time = 1; time <= PoseLatency::kKeptReports + 1; ++time) latency.Reported(time);
    latency.Submitted(1, kNever);
    latency.Submitted(2, kNever);
    EXPECT_EQ(latency.Summary().frames, 1u) << "the oldest report was dropped";
}

}  // namespace
}  // namespace zvsim
