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

// A native call's result code as the SDK names it.
constexpr NativeResult ResultOf(std::int32_t result) { return static_cast<NativeResult>(result); }

}  // namespace dirudu
