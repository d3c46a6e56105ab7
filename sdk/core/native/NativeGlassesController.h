#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/core/device/GlassesTemperatureLevel.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// The native glasses-control object: the glasses' state rather than their geometry. Starting,
// pausing and resuming raise a failure as its typed error (reported to the session, thrown when
// grave, as the glasses-connect error of unplugged glasses is); every other failure is logged.
// Callbacks arrive on the library's threads. No lock: the handle is atomic.
class NativeGlassesController {
public:
    std::uint64_t GlassesControllerHandle() const { return m_GlassesControllerHandle.load(); }

    void Create();
    void Start();
    void Pause();
    void Resume();
    void Stop();
    // Keeps the handle's value.
    void Destroy();

    // TEMPERATURE_LEVEL_NORMAL when the read fails.
    GlassesTemperatureLevel GetTempratureLevel() const;

    void RegisGlassesWearCallBack(ZVGlassesControlWearCallback callback, std::uint64_t userdata);
    void RegisGlassesPlugOutCallBack(ZVGlassesControlPlugOffCallback callback, std::uint64_t userdata);
    // The quit-app notice, with user data 0.
    void RegistGlassesEventCallBack(ZVGlassesControlNotifyQuitAppCallback callback);

private:
    std::atomic<std::uint64_t> m_GlassesControllerHandle{0};
};

}  // namespace dirudu
