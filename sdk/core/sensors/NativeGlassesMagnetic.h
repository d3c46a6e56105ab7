#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "sdk/core/sensors/SampleLogThrottle.h"

namespace dirudu {

// The native magnetometer, one per process: a stream of field samples, each read from a
// short-lived sample handle on the library's thread. Failures of create, start, stop and destroy
// are logged by the native error check.
class NativeGlassesMagnetic {
public:
    using ZVGlassesMagneticDataCallback = void (*)(std::uint64_t glasses_magnetic_handle,
                                                   std::uint64_t glasses_magnetic_data_handle,
                                                   std::uint64_t user_data);

    // Makes the native magnetometer and, only when that worked, registers the callback.
    bool Create(ZVGlassesMagneticDataCallback callback);
    bool StartCapture();
    bool StopCapture();
    // Reads the sample (zeros where the read fails), frees it and writes the line
    // "data:{0} timestamp:{1}" to the engine log: for the first sample, then at most once a second
    // with " samples:{n}", the samples since the line before. Library's thread, one sample at a time.
    void GetMagneticData(std::uint64_t glasses_magnetic_data_handle, engine::Vector3& magnetic,
                         std::uint64_t& timestamp);
    void Destroy();

    static std::uint64_t GlassesMagneticHandle();

private:
    SampleLogThrottle m_DataLog;
};

}  // namespace dirudu
