#include "sdk/core/tools/ZVTools.h"

#include <chrono>
#include <mutex>

#include "engine/app/Application.h"

namespace dirudu {

namespace {

std::mutex s_PathLock;
std::string s_PersistentDataPath;

std::string TwoDigits(std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void ZVTools::Init() {
    std::lock_guard lock(s_PathLock);
    s_PersistentDataPath = engine::Application::persistentDataPath();
}

std::string ZVTools::persistentDataPath() {
    {
        std::lock_guard lock(s_PathLock);
        if (!s_PersistentDataPath.empty()) return s_PersistentDataPath;
    }
    // Before Init the engine's own folder serves: an empty one would put files at the root.
    return engine::Application::persistentDataPath();
}

std::string ZVTools::GetStreamingAssetsPath() { return "jar:file://" + engine::Application::dataPath() + "!/assets/"; }

std::string ZVTools::GetSdcardPath() { return "file:///storage/emulated/0/"; }

std::string ZVTools::GetTrackingImageDataGenPath() { return persistentDataPath() + "/TrackingImageData/"; }

std::uint64_t ZVTools::GetTimeStamp() {
    // The system clock counts from the epoch in UTC, whatever the phone's time zone.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::round<std::chrono::milliseconds>(sinceEpoch);
    return static_cast<std::uint64_t>(ms.count());
}

std::uint64_t ZVTools::GetTimeStampNanos() { return GetTimeStamp() * 1'000'000ull; }

std::string ZVTools::GetTimeByMSeconds(std::int64_t ms) {
    const auto count = static_cast<std::int32_t>(ms);
    const std::int32_t hours = count / 3'600'000;
    const std::int32_t rest = (count / 1000) % 3600;
    return TwoDigits(hours) + ":" + TwoDigits(rest / 60) + ":" + TwoDigits(rest % 60);
}

}  // namespace dirudu
