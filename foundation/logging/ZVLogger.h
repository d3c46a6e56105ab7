#pragma once

#include <initializer_list>
#include <memory>

#include "foundation/logging/ILogHelper.h"
#include "foundation/logging/LogLevel.h"
#include "foundation/text/CachedStringBuilder.h"
#include "foundation/text/FormatArg.h"

namespace dirudu {

// The one logging entry of the system's own code. A message is formatted and handed to the
// writer only when the threshold lets its level through; a disabled call costs a comparison.
// Formatting failures ("Format is invalid.", "Args is invalid.", a malformed format) reach
// the caller, but only for messages that would be written. Callable from any thread.
class ZVLogger {
public:
    // The threshold (Info at start).
    static LogLevel logLevel();
    static void SetLogLevel(LogLevel level);

    // Replaces the writer; nullptr switches all logging off. The default writes to the
    // engine's log (DefaultLogHelper).
    static void SetLogHelper(std::shared_ptr<ILogHelper> logHelper);

#define DIRUDU_ZVLOGGER_LEVEL(Name)                                                                        \
    static void Name(const FormatArg& message);                                                            \
    static void Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1);                     \
    static void Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1, const FormatArg& arg2); \
    static void Name(FormatText format, const FormatArgList* args);                                        \
    static void Name(FormatText format, std::initializer_list<FormatArg> args);                            \
    static void Name(FormatText format, const FormatArg& arg0);

    DIRUDU_ZVLOGGER_LEVEL(Debug)
    DIRUDU_ZVLOGGER_LEVEL(Info)
    DIRUDU_ZVLOGGER_LEVEL(Warning)
    DIRUDU_ZVLOGGER_LEVEL(Error)
    DIRUDU_ZVLOGGER_LEVEL(Fatal)
#undef DIRUDU_ZVLOGGER_LEVEL
};

}  // namespace dirudu
