#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// The Android version of the phone (android.os.Build.VERSION).
struct DeviceInfo {
    std::string CODENAME;
    std::string INCREMENTAL;
    std::string RELEASE;
    std::int32_t SDK = 0;
};

}  // namespace dirudu
