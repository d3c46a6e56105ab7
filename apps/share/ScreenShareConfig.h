#pragma once

namespace dirudu {

// Switches of the share server's configuration.
class ScreenShareConfig {
public:
    // False hides web sharing.
    static inline bool WebShareEnable = true;
};

}  // namespace dirudu
