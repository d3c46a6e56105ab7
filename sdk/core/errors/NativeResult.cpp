/*
 * Gives native result codes readable text for the error log, falling back to the number so that an
 * unnamed code can still be told apart.
 */
#include "sdk/core/errors/NativeResult.h"

namespace dirudu {

std::string ToString(NativeResult result) {
    // Has no default label, so a compiler that warns about unhandled enumerators can point out a
    // new member that lacks a name here.
    switch (result) {
        case NativeResult::Success: return "Success";
        case NativeResult::Failure: return "Failure";
        case NativeResult::InvalidArgument: return "InvalidArgument";
        case NativeResult::NotEnoughMemory: return "NotEnoughMemory";
        case NativeResult::UnSupported: return "UnSupported";
        case NativeResult::GlassesDisconnect: return "GlassesDisconnect";
        case NativeResult::SdkVersionMismatch: return "SdkVersionMismatch";
        case NativeResult::SdcardPermissionDeny: return "SdcardPermissionDeny";
        case NativeResult::RGBCameraDeviceNotFind: return "RGBCameraDeviceNotFind";
        case NativeResult::DPDeviceNotFind: return "DPDeviceNotFind";
        case NativeResult::TrackingNotRunning: return "TrackingNotRunning";
        case NativeResult::GetDisplayFailure: return "GetDisplayFailure";
        case NativeResult::GetDisplayModeMismatch: return "GetDisplayModeMismatch";
        case NativeResult::UnSupportedHandtrackingCalculation: return "UnSupportedHandtrackingCalculation";
    }
    // ResultOf casts without a range check, and an enum with a fixed underlying type may hold any
    // value of that type, so codes such as 13 or -1 arrive here and give "13" and "-1".
    return std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace dirudu
