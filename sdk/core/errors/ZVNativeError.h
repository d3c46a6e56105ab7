/*
 * Carries a native result code along with the message and level, with subclasses for particular
 * results. The error listener builds a subclass from a result and a message, then reads its level
 * to decide whether to throw.
 */
#pragma once

#include "sdk/core/errors/DIRoraveError.h"
#include "sdk/core/errors/NativeResult.h"

namespace dirudu {

// A failure the native glasses library reported; the level of each subclass is fixed.
class ZVNativeError : public DIRoraveError {
public:
    // The level is free here, unlike in the subclasses, because a plain Failure is reported with
    // this class itself.
    ZVNativeError(NativeResult result, std::string msg, Level level, std::exception_ptr innerException = nullptr)
        : DIRoraveError(std::move(msg), level, std::move(innerException)), result(result) {}

    // "Error Code-{result}: {msg}".
    std::string GetErrorMsg() const override;

    // Nothing ties the code to the subclass: whoever constructs the error must pass the matching
    // one.
    NativeResult result;
};

// Each class needs this same constructor shape, since the listener's Raise template calls it with
// just a result and a message.
#define DIRUDU_NATIVE_ERROR(Name, FixedLevel)                                                              \
    class Name : public ZVNativeError {                                                                    \
    public:                                                                                                \
        Name(NativeResult result, std::string msg, std::exception_ptr innerException = nullptr)           \
            : ZVNativeError(result, std::move(msg), Level::FixedLevel, std::move(innerException)) {}      \
    };

// The level steers the caller's control flow: turning a Normal entry into High makes
// NativeErrorListener::Check throw where it used to return.
DIRUDU_NATIVE_ERROR(ZVInvalidArgumentError, Normal)
DIRUDU_NATIVE_ERROR(ZVNotEnoughMemoryError, High)
DIRUDU_NATIVE_ERROR(ZVSdcardPermissionDenyError, High)
DIRUDU_NATIVE_ERROR(ZVUnSupportedError, High)
DIRUDU_NATIVE_ERROR(ZVGlassesConnectError, High)
DIRUDU_NATIVE_ERROR(ZVSdkVersionMismatchError, High)
DIRUDU_NATIVE_ERROR(ZVRGBCameraDeviceNotFindError, Normal)
DIRUDU_NATIVE_ERROR(ZVDPDeviceNotFindError, High)
DIRUDU_NATIVE_ERROR(ZVGetDisplayFailureError, High)
DIRUDU_NATIVE_ERROR(ZVDisplayModeMismatchError, High)
DIRUDU_NATIVE_ERROR(ZVUnSupportedHandtrackingCalculationError, Normal)
#undef DIRUDU_NATIVE_ERROR

}  // namespace dirudu
