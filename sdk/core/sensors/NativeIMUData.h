#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/core/sensors/IMUDataFrame.h"

namespace dirudu {

// The native IMU: one stream of raw samples, each read from a short-lived sample handle on the
// library's thread. Any thread: the handle is atomic, the library locks inside.
class NativeIMUData {
public:
    using IMUDataCallback = void (*)(std::uint64_t imu_handle, std::uint64_t imu_data_handle, std::uint64_t user_data);

    // Creation and destruction failures are logged by the native error check.
    bool Create();
    bool RegistCallback(IMUDataCallback callback, std::uint64_t userdata);
    // Reads the sample into frame (a failed read keeps the field's value), frees the sample and
    // answers the frame.
    IMUDataFrame GetFrame(std::uint64_t imu_data_handle, IMUDataFrame& frame);
    bool StartCapture();
    bool StopCapture();
    bool Destroy();

    std::uint64_t IMUHandle() const { return m_IMUHandle.load(); }

private:
    std::atomic<std::uint64_t> m_IMUHandle{0};
};

}  // namespace dirudu
