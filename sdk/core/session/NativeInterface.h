#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "sdk/core/session/ISessionConfigration.h"
#include "sdk/core/tracking/NativeHeadTracking.h"
#include "sdk/core/tracking/NativeTracking.h"

namespace dirudu {

// The holder of one session's native module wrappers, made new for each created session. The
// tracking wrappers share the native tracking handle through it (0 until the tracking exists).
class NativeInterface {
public:
    explicit NativeInterface(std::shared_ptr<ISessionConfigration> configration)
        : NativeHeadTracking(*this), NativeTracking(*this), Configration(std::move(configration)) {}
    NativeInterface(const NativeInterface&) = delete;
    NativeInterface& operator=(const NativeInterface&) = delete;

    std::atomic<std::uint64_t> TrackingHandle{0};
    dirudu::NativeHeadTracking NativeHeadTracking;
    dirudu::NativeTracking NativeTracking;
    // The native session configuration; null while no part gives one.
    const std::shared_ptr<ISessionConfigration> Configration;
    // The native rendering module's handle, kept by the renderer that creates it; 0 without one.
    // Head tracking asks it for the frames' present times.
    std::atomic<std::uint64_t> RenderingHandle{0};
};

}  // namespace dirudu
