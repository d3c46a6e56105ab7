#pragma once

#include <functional>
#include <memory>

#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

// The glasses device. The SDK registers its device descriptor at start; the subsystem is created
// from it on the first read and kept. Safe from any thread, but Init runs on the main thread.
class ZVDevice {
public:
    using Descriptor = std::function<std::shared_ptr<ZVDeviceSubsystem>()>;
    enum class GlassesEventType { PutOn = 0, PutOff = 1 };

    // Raised when the user puts the glasses on or takes them off.
    static ZVEvent<GlassesEventType> OnGlassesStateChanged;

    // Replaces the descriptor and forgets a subsystem made from an earlier one; nullptr removes it.
    static void RegisterDescriptor(Descriptor descriptor);
    // The subsystem, or nullptr when no descriptor is registered.
    static std::shared_ptr<ZVDeviceSubsystem> Subsystem();

    // Readies the SDK's main-thread dispatcher and starts the device subsystem; a
    // std::runtime_error "Device is not available." without one.
    static void Init();
    // The session's pause, resume and destroy, forwarded to the subsystem's Pause, Resume and Stop.
    static void Pause();
    static void Resume();
    static void Destroy();
    // Ends the application.
    static void QuitApp();
};

}  // namespace dirudu
