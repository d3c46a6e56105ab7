#pragma once

#include <cstdint>

#include "foundation/dispatch/Delegate.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/sensors/IMUDataFrame.h"

namespace dirudu {

// The glasses' raw IMU samples: the process has one stream, whose latest sample is kept under a
// lock and raised to OnUpdate for every sample, as a copy and outside the lock (a handler may call
// GetCurrentFrame). Handlers run on the library's thread: they keep short and post what touches
// the scene to the main thread. A second provider replaces the stream of the first, whose native
// IMU it destroys.
class ZVIMUDataProvider {
public:
    using IMUDataEvent = Delegate<void(const IMUDataFrame&)>;

    static ZVEvent<const IMUDataFrame&> OnUpdate;

    // Makes the native IMU and registers the capture; a handler given is added to OnUpdate and
    // removed by this provider's Stop and Release.
    explicit ZVIMUDataProvider(IMUDataEvent onDataReceived = nullptr);

    void Start();
    // Stops the capture and removes this provider's handler.
    void Stop();
    // Destroys the native IMU and removes this provider's handler; the provider is not used again.
    void Release();
    // A copy of the latest sample; zeros before the stream's first.
    IMUDataFrame GetCurrentFrame() const;

private:
    static void Capture(std::uint64_t imu_handle, std::uint64_t imu_data_handle, std::uint64_t user_data);

    IMUDataEvent onDataUpdated;
};

}  // namespace dirudu
