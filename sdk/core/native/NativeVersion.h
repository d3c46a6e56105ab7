#pragma once

#include <string>

namespace dirudu {

// The version of the native glasses library.
class NativeVersion {
public:
    // Asks the library (its result code does not matter) and gives the text form of what it
    // wrote; "0.0.0" when it wrote nothing.
    static std::string GetVersion();
};

// The versions the SDK reports.
class ZVVersionInfo {
public:
    // The SDK's own version.
    static constexpr const char* VersionCode = "1.5.12";
    // The native library's, as NativeVersion gives it.
    static std::string GetVersion();
};

}  // namespace dirudu
