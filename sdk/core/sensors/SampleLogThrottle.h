#pragma once

#include <cstdint>
#include <optional>

namespace dirudu {

// Keeps a per-sample (or per-frame) log line from flooding the log: the first sample's line is
// written, then at most one a second (on the samples' clock) that counts the samples since the
// line before. A fresh one starts over, as a line whose content changed does. Not locked: its
// user serialises the calls.
class SampleLogThrottle {
public:
    // Nothing when this sample's line is to be left out; else how many samples the line stands for
    // (1 for the first).
    std::optional<std::uint64_t> Pass(std::uint64_t timestampNanos);

private:
    bool m_Written = false;
    std::uint64_t m_LastLine = 0;
    std::uint64_t m_Skipped = 0;
};

}  // namespace dirudu
