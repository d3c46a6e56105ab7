#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/math/NativeVector3f.h"

namespace dirudu {

// One raw IMU sample as the native library reads it: gyroscope and accelerometer about the
// glasses' own axes in the native frame.
struct IMUDataFrame {
    // Nanoseconds of the glasses' clock.
    std::uint64_t timeStamp = 0;
    NativeVector3f gyroscope;
    NativeVector3f accelerometer;

    void CopyTo(IMUDataFrame& copy) const { copy = *this; }
    void CopyFrom(const IMUDataFrame& clone) { *this = clone; }
    // "timestamp:{0} gyroscope:{1} accelerometer:{2}".
    std::string ToString() const;
};

}  // namespace dirudu
