#pragma once

#include "foundation/logging/LogLevel.h"
#include "foundation/text/FormatArg.h"

namespace dirudu {

// The writer behind ZVLogger. It may be called from any thread.
class ILogHelper {
public:
    virtual ~ILogHelper() = default;
    // `message` is the object or text that was logged; CompositeFormatter::AppendValue gives
    // its text form.
    virtual void Log(LogLevel level, const FormatArg& message) = 0;
};

}  // namespace dirudu
