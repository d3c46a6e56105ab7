#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/core/session/ISessionConfigration.h"
#include "sdk/core/tracking/NativeHeadTracking.h"
#include "sdk/core/tracking/NativeTracking.h"
#include "sdk/core/trackables/NativePlane.h"
#include "sdk/core/trackables/NativeTrackable.h"
#include "sdk/core/trackables/NativeTrackableImage.h"

namespace dirudu {

// The holder of one session's native module wrappers, made new for each created session. The
// tracking wrappers share the native tracking handle through it (0 until the tracking exists).
class NativeInterface {
public:
    // Makes the native configuration of a holder, which it may build on the holder's wrappers.
    using ConfigrationFactory = std::function<std::shared_ptr<ISessionConfigration>(NativeInterface&)>;

    explicit NativeInterface(const ConfigrationFactory& makeConfigration)
        : NativeHeadTracking(*this),
          NativeTracking(*this),
          NativeTrackable(*this),
          NativePlane(*this),
          NativeTrackableImage(*this),
          Configration(makeConfigration ? makeConfigration(*this) : nullptr) {}
    NativeInterface(const NativeInterface&) = delete;
    NativeInterface& operator=(const NativeInterface&) = delete;

    std::atomic<std::uint64_t> TrackingHandle{0};
    dirudu::NativeHeadTracking NativeHeadTracking;
    dirudu::NativeTracking NativeTracking;
    // The trackables of the tracking: lists, planes, images and their databases.
    dirudu::NativeTrackable NativeTrackable;
    dirudu::NativePlane NativePlane;
    dirudu::NativeTrackableImage NativeTrackableImage;
    // The native session configuration; null while no part gives one.
    const std::shared_ptr<ISessionConfigration> Configration;
    // The native rendering module's handle, kept by the renderer that creates it; 0 without one.
    // Head tracking asks it for the frames' present times.
    std::atomic<std::uint64_t> RenderingHandle{0};
};

}  // namespace dirudu
