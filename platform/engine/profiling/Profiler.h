#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The engine's frame profiler: while enabled it samples every frame (frame time, memory in use)
// and, with the binary log on and a log file set, appends each sample to that file. Settings
// belong to the running host; main thread only.
class Profiler {
public:
    static bool supported();
    static bool enabled();
    static void SetEnabled(bool value);
    static bool enableBinaryLog();
    static void SetEnableBinaryLog(bool value);
    // The file samples go to ("" for none). Changing it starts the new file afresh.
    static const std::string& logFile();
    static void SetLogFile(std::string path);
    // Memory the profiler may use for its own buffers, in bytes.
    static std::int64_t maxUsedMemory();
    static void SetMaxUsedMemory(std::int64_t bytes);
    // The kinds of figures sampled per frame.
    static int areaCount();

    // Memory figures of the process, in bytes.
    static std::int64_t usedHeapSizeLong();
    static std::int64_t GetTotalAllocatedMemoryLong();
    static std::int64_t GetTotalReservedMemoryLong();
    static std::int64_t GetTotalUnusedReservedMemoryLong();
    static std::int64_t GetAllocatedMemoryForGraphicsDriver();
    static std::int64_t GetTempAllocatorSize();
    static std::int64_t GetMonoUsedSizeLong();
    static std::int64_t GetMonoHeapSizeLong();

    // Frames written to the current log file.
    static int loggedFrames();
};

}  // namespace engine
