#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// The result of every call into the native glasses library. 13 has no name.
enum class NativeResult : std::int32_t {
    Success = 0,
    Failure = 1,
    InvalidArgument = 2,
    NotEnoughMemory = 3,
    UnSupported = 4,
    GlassesDisconnect = 5,
    SdkVersionMismatch = 6,
    SdcardPermissionDeny = 7,
    RGBCameraDeviceNotFind = 8,
    DPDeviceNotFind = 9,
    TrackingNotRunning = 10,
    GetDisplayFailure = 11,
    GetDisplayModeMismatch = 12,
    UnSupportedHandtrackingCalculation = 14,
};

// The member name ("InvalidArgument"), or the number for a value without one ("13").
std::string ToString(NativeResult result);

}  // namespace dirudu
