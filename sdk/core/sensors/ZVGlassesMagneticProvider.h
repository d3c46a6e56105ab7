#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/dispatch/Delegate.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

// The glasses' magnetometer samples: the process has one stream, whose latest sample is kept under
// a lock and raised to OnDataUpdated for every sample, on the library's thread, as a copy and
// outside the lock (a handler may call GetCurrentFrame). Unlike the IMU provider, Stop leaves the
// handlers subscribed. A second provider replaces the stream of the first, whose magnetometer it destroys.
class ZVGlassesMagneticProvider {
public:
    struct MagneticFrame {
        // In the engine's frame.
        engine::Vector3 magnetic{0, 0, 0};
        // Nanoseconds of the glasses' clock.
        std::uint64_t timestamp = 0;
    };
    using MagneticDataEvent = Delegate<void(const MagneticFrame&)>;

    static ZVEvent<const MagneticFrame&> OnDataUpdated;

    // Makes the native magnetometer (its callback registered only when it was made); a handler given
    // is added to OnDataUpdated until this provider's Release.
    explicit ZVGlassesMagneticProvider(MagneticDataEvent onDataReceived = nullptr);

    void Start();
    void Stop();
    // Destroys the native magnetometer and removes this provider's own handler; others stay.
    void Release();
    // A copy of the latest sample; zeros before the stream's first.
    MagneticFrame GetCurrentFrame() const;

private:
    static void Capture(std::uint64_t glasses_magnetic_handle, std::uint64_t glasses_magnetic_data_handle,
                        std::uint64_t user_data);

    MagneticDataEvent m_OnDataReceived;
};

}  // namespace dirudu
