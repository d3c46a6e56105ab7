#pragma once

#include <memory>

namespace dirudu {

class ZVSessionConfig;

// The native session configuration of one session. Called on the SDK worker thread.
class ISessionConfigration {
public:
    virtual ~ISessionConfigration() = default;
    // Turns the configuration into native settings.
    virtual void UpdateConfig(const std::shared_ptr<ZVSessionConfig>& config) = 0;
};

}  // namespace dirudu
