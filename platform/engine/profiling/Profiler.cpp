/*
 * Keeps the profiler settings in a host service and, while enabled, has the host run a sampling
 * function at the end of each frame. That function writes binary records, and only when the binary
 * log is on and a path is set. It opens the file lazily, at the first sample after a path change.
 * The memory figures are read from the system on each call and do not depend on the profiler being
 * enabled.
 */
#include "engine/profiling/Profiler.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kAreaCount = 2;  // frame time, memory in use
constexpr char kSystemName[] = "engine.profiler";

struct ProfilerState : HostService {
    bool enabled = false;
    bool binaryLog = false;
    std::string logFile;
    std::int64_t maxUsedMemory = 0;
    std::ofstream stream;
    std::string streamPath;
    int loggedFrames = 0;
};

// Settings made without a host stay in the static object and are not copied to a host that starts
// later.
ProfilerState& State() {
    if (ProfilerState* state = Host::CurrentService<ProfilerState>()) return *state;
    static ProfilerState detached;  // no host: settings kept but nothing is sampled
    return detached;
}

struct Statm {
    std::int64_t size = 0;
    std::int64_t resident = 0;
};

// The first two fields are total and resident size in pages: 500 pages of 4096 bytes give 2048000.
// If the file cannot be read or parsed, both figures stay 0.
Statm ReadStatm() {
    Statm result;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        long long size = 0, resident = 0;
        if (std::fscanf(file, "%lld %lld", &size, &resident) == 2) {
            const std::int64_t page = sysconf(_SC_PAGESIZE);
            result.size = size * page;
            result.resident = resident * page;
        }
        std::fclose(file);
    }
    return result;
}

void Sample() {
    ProfilerState& state = State();
    if (!state.enabled || !state.binaryLog || state.logFile.empty()) return;
    if (state.streamPath != state.logFile || !state.stream.is_open()) {
        state.stream.close();
        state.stream.clear();
        state.stream.open(state.logFile, std::ios::binary | std::ios::trunc);
        state.streamPath = state.logFile;
        state.loggedFrames = 0;
        if (!state.stream) {
            Debug::LogError("Profiler: cannot write " + state.logFile);
            // Without a path the next samples return early, so the error is logged once and not
            // every frame. Another SetLogFile call allows a new try.
            state.logFile.clear();
            return;
        }
        state.stream.write("DPRF", 4);
    }
    // One record per frame: frame number, frame seconds, bytes in use.
    const std::int32_t frame = Time::frameCount();
    const float delta = Time::unscaledDeltaTime();
    const std::int64_t memory = Profiler::GetTotalAllocatedMemoryLong();
    // Fields are written one by one in native byte order, without padding: 4 + 4 + 8 = 16 bytes a
    // frame after the 4-byte header, so ten frames make a file of 164 bytes.
    state.stream.write(reinterpret_cast<const char*>(&frame), sizeof frame);
    state.stream.write(reinterpret_cast<const char*>(&delta), sizeof delta);
    state.stream.write(reinterpret_cast<const char*>(&memory), sizeof memory);
    state.stream.flush();
    ++state.loggedFrames;
}

// Brings the host's system list in line with the enabled flag, which must be set first. The
// HasSystem checks keep a repeated SetEnabled(true) from adding the sampler twice.
void UpdateSystem() {
    Host* host = Host::Current();
    if (!host) return;
    if (State().enabled) {
        if (!host->HasSystem(kSystemName)) host->AddSystem(kSystemName, FramePhase::EndOfFrame, &Sample, 1000);
    } else if (host->HasSystem(kSystemName)) {
        host->RemoveSystem(kSystemName);
    }
}

}  // namespace

bool Profiler::supported() { return true; }
bool Profiler::enabled() { return State().enabled; }
void Profiler::SetEnabled(bool value) {
    State().enabled = value;
    UpdateSystem();
}
bool Profiler::enableBinaryLog() { return State().binaryLog; }
void Profiler::SetEnableBinaryLog(bool value) { State().binaryLog = value; }
const std::string& Profiler::logFile() { return State().logFile; }
void Profiler::SetLogFile(std::string path) {
    ProfilerState& state = State();
    // Setting the open path again keeps the stream and the count. Going from "a.bin" to "" and
    // back forgets the path, so the next sample truncates the file.
    if (path != state.streamPath) {
        state.stream.close();
        state.streamPath.clear();
        state.loggedFrames = 0;
    }
    state.logFile = std::move(path);
}
std::int64_t Profiler::maxUsedMemory() { return State().maxUsedMemory; }
void Profiler::SetMaxUsedMemory(std::int64_t bytes) { State().maxUsedMemory = bytes < 0 ? 0 : bytes; }
int Profiler::areaCount() { return kAreaCount; }

std::int64_t Profiler::usedHeapSizeLong() { return static_cast<std::int64_t>(mallinfo2().uordblks); }
std::int64_t Profiler::GetTotalAllocatedMemoryLong() { return ReadStatm().resident; }
std::int64_t Profiler::GetTotalReservedMemoryLong() { return ReadStatm().size; }
std::int64_t Profiler::GetTotalUnusedReservedMemoryLong() {
    // One reading serves both figures, so the difference belongs to a single moment.
    const Statm statm = ReadStatm();
    return statm.size - statm.resident;
}
// The simulator keeps no separate driver or temporary allocator pools.
std::int64_t Profiler::GetAllocatedMemoryForGraphicsDriver() { return 0; }
std::int64_t Profiler::GetTempAllocatorSize() { return 0; }
std::int64_t Profiler::GetMonoUsedSizeLong() { return static_cast<std::int64_t>(mallinfo2().uordblks); }
std::int64_t Profiler::GetMonoHeapSizeLong() { return static_cast<std::int64_t>(mallinfo2().arena); }
int Profiler::loggedFrames() { return State().loggedFrames; }

}  // namespace engine
