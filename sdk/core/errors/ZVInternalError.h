/*
 * Defines the errors for conditions the SDK detects itself, through one macro that ties each class
 * to its level, so a throw site supplies only the message and an optional cause.
 */
#pragma once

#include "sdk/core/errors/DIRoraveError.h"

namespace dirudu {

// A failure the SDK found itself; the level of each subclass is fixed.
class ZVInternalError : public DIRoraveError {
public:
    using DIRoraveError::DIRoraveError;
};

// FixedLevel is pasted after Level::, so it must be a bare enumerator name.
#define DIRUDU_INTERNAL_ERROR(Name, FixedLevel)                                                   \
    class Name : public ZVInternalError {                                                         \
    public:                                                                                       \
        explicit Name(std::string msg, std::exception_ptr innerException = nullptr)              \
            : ZVInternalError(std::move(msg), Level::FixedLevel, std::move(innerException)) {}   \
    };

// ZVPermissionDenyError is the only Normal one here; the others count as session failures.
DIRUDU_INTERNAL_ERROR(ZVMissingKeyComponentError, High)
DIRUDU_INTERNAL_ERROR(ZVPermissionDenyError, Normal)
DIRUDU_INTERNAL_ERROR(ZVUnSupportDeviceError, High)
DIRUDU_INTERNAL_ERROR(ZVGlassesNotAvailbleError, High)
#undef DIRUDU_INTERNAL_ERROR

}  // namespace dirudu
