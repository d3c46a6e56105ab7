#pragma once

#include <initializer_list>
#include <memory>

#include "foundation/logging/ILogHelper.h"
#include "foundation/logging/LogLevel.h"
#include "foundation/text/CachedStringBuilder.h"
#include "foundation/text/FormatArg.h"

namespace dirudu {

// The glasses SDK's own static logger, apart from the toolkit's ZVLogger: its own threshold
// (Warning at start; the session component lowers it) and its own writer. A message passes when a
// writer is set and the threshold is at or below its level; one that does not pass costs a
// comparison: it is neither formatted nor handed on. The format forms fill composite formats
// ("{0}", "{0:F2}") with the toolkit's StringUtility and fail with "Format is invalid." and
// "Args is invalid." only for messages that pass. Callable from any thread; the writer must be too.
class ZVDebugger {
public:
    using Level = LogLevel;

    // Writes "[Level]message" to the engine's log: Debug and Info as information lines, Warning
    // as a warning, Error as an error. Any other level (All, Fatal, Off) is not written but
    // raised as a std::runtime_error whose message is that text.
    class DefaultLogHelper : public ILogHelper {
    public:
        void Log(LogLevel level, const FormatArg& message) override;
    };

    static LogLevel logLevel();
    static void SetLogLevel(LogLevel level);
    // Replaces the writer; nullptr switches the SDK's logging off.
    static void SetLogHelper(std::shared_ptr<ILogHelper> logHelper);

#define DIRUDU_ZVDEBUGGER_LEVEL(Name)                                                                        \
    static void Name(const FormatArg& message);                                                              \
    static void Name(FormatText format, const FormatArg& arg0);                                              \
    static void Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1);                       \
    static void Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1, const FormatArg& arg2); \
    static void Name(FormatText format, const FormatArgList* args);                                          \
    static void Name(FormatText format, std::initializer_list<FormatArg> args);

    DIRUDU_ZVDEBUGGER_LEVEL(Debug)
    DIRUDU_ZVDEBUGGER_LEVEL(Info)
    DIRUDU_ZVDEBUGGER_LEVEL(Warning)
    DIRUDU_ZVDEBUGGER_LEVEL(Error)
    DIRUDU_ZVDEBUGGER_LEVEL(Fatal)
#undef DIRUDU_ZVDEBUGGER_LEVEL
};

// The name of a level as the SDK writes it ("Debug", "Info", …, "All", "Off").
const char* ToString(LogLevel level);

}  // namespace dirudu
