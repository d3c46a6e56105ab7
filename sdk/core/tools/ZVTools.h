#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// Paths, time stamps and a duration text the SDK shares. Init runs once on the main thread
// (the device's initialisation calls it); the rest is safe from any thread.
class ZVTools {
public:
    // Takes the engine's persistent data folder.
    static void Init();
    // The persistent data folder Init took; empty before.
    static std::string persistentDataPath();

    // "jar:file://" + the package's data path + "!/assets/".
    static std::string GetStreamingAssetsPath();
    // The phone's shared storage root as a file address.
    static std::string GetSdcardPath();
    // persistentDataPath + "/TrackingImageData/": where image tracking databases are unpacked.
    static std::string GetTrackingImageDataGenPath();

    // Milliseconds since 1970-01-01 00:00:00 UTC, rounded to the nearest millisecond.
    static std::uint64_t GetTimeStamp();
    // GetTimeStamp() in nanoseconds (a multiple of 1,000,000).
    static std::uint64_t GetTimeStampNanos();
    // "HH:MM:SS" of a count of milliseconds (taken as a 32-bit integer, 0 .. 2,147,483,647);
    // the hours are not limited to 24.
    static std::string GetTimeByMSeconds(std::int64_t ms);
};

}  // namespace dirudu
