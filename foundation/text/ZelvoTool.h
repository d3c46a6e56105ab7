#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// The application's well-known paths and a clock text.
class ZelvoTool {
public:
    static constexpr const char* zelvoResFileName = "ZVResource";

    // "jar:file://" + the installed package's path + "!/assets": the assets packed in the package.
    static std::string GetStreamingAssetsPath();
    // The external resource folder on the phone's shared storage.
    static std::string GetZelvoResPath();
    // "hh:mm:ss" of a millisecond count taken as 32-bit; hours are not limited to 24.
    static std::string GetTimeByMSeconds(std::int64_t ms);
};

}  // namespace dirudu
