#pragma once

#include <atomic>
#include <filesystem>
#include <string>

namespace dirudu {

// What the video and sound receivers share of libavformat and of their recordings.

// libav's text for an error code.
std::string AvError(int code);
// An AVIOInterruptCB callback over a std::atomic<bool>: libav's blocking reads end once it is set.
int InterruptWhenSet(void* flag);
// "<prefix>-<wall clock ms>.<extension>" in the folder, with "-N" added until it names no earlier
// recording.
std::filesystem::path FreshRecordingPath(const std::filesystem::path& folder, const std::string& prefix,
                                         const std::string& extension);

}  // namespace dirudu
