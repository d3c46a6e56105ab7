#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/core/TrackingMode.h"

namespace dirudu {

class NativeInterface;

// The native tracking module of one session. Its handle is shared through the session's native
// holder with the wrappers built on it. Failures are logged and answered false; calls on a missing
// handle do nothing, except SwitchTrackingMode, which always asks the library.
class NativeTracking {
public:
    explicit NativeTracking(NativeInterface& nativeInterface) : m_NativeInterface(nativeInterface) {}

    std::uint64_t TrackingHandle() const { return m_TrackingHandle.load(); }

    bool Create();
    bool InitTrackingMode(TrackingMode mode);
    bool Start();
    bool SwitchTrackingMode(TrackingMode mode);
    bool Pause();
    bool Resume();
    void Recenter();
    // Also clears the handle, here and in the holder.
    bool Destroy();

private:
    NativeInterface& m_NativeInterface;
    std::atomic<std::uint64_t> m_TrackingHandle{0};
};

}  // namespace dirudu
