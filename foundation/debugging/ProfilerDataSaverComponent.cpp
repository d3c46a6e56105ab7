/*
 * Records the profiler into numbered files, moving on to the next after every 300 frames. The
 * first OnEnable sets the memory limit, deletes the old log folder and starts SaveRoutine, which
 * creates the folder again before it names a file in it.
 */
#include "foundation/debugging/ProfilerDataSaverComponent.h"

#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/profiling/Profiler.h"

namespace dirudu {

std::string ProfilerDataSaverComponent::SavePath() {
    std::string path = engine::Application::persistentDataPath() + "/ProfileLogs/";
    // The search restarts from the beginning after each erase, so a marker formed by joining the
    // remaining halves goes too.
    for (std::size_t at = path.find("file://"); at != std::string::npos; at = path.find("file://"))
        path.erase(at, 7);
    return path;
}

void ProfilerDataSaverComponent::OnEnable() {
    // A second routine would share _count and the profiler's log file with the first.
    if (m_Started) return;
    m_Started = true;
    engine::Profiler::SetMaxUsedMemory(kProfilerMemory);
    engine::Profiler::SetLogFile("");
    std::error_code error;
    const std::filesystem::path folder(SavePath());
    if (std::filesystem::exists(folder, error)) {
        std::filesystem::remove_all(folder, error);
        if (error) engine::Debug::LogError("Profiling: " + error.message());
    }
    StartCoroutine(SaveRoutine());
}

engine::Routine ProfilerDataSaverComponent::SaveRoutine() {
    while (true) {
        const std::string path = SavePath() + "profilerLog" + std::to_string(_count);
        std::error_code error;
        std::filesystem::create_directories(SavePath(), error);
        engine::Profiler::SetLogFile(path);
        engine::Profiler::SetEnableBinaryLog(true);
        engine::Profiler::SetEnabled(true);
        for (int frame = 0; frame < kFramesPerFile; ++frame) {
            // Turns recording back on within a frame if something else switched it off.
            if (!engine::Profiler::enabled()) engine::Profiler::SetEnabled(true);
            co_await engine::EndOfFrame{};
        }
        ++_count;
    }
}

}  // namespace dirudu
