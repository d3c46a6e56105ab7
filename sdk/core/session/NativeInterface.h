#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "sdk/core/session/ISessionConfigration.h"

namespace dirudu {

// The holder of one session's native module wrappers, made new for each created session. The
// tracking wrappers share the native tracking handle through it (0 until the tracking exists).
class NativeInterface {
public:
    explicit NativeInterface(std::shared_ptr<ISessionConfigration> configration)
        : Configration(std::move(configration)) {}

    std::atomic<std::uint64_t> TrackingHandle{0};
    // The native session configuration; null while no part gives one.
    const std::shared_ptr<ISessionConfigration> Configration;
};

}  // namespace dirudu
