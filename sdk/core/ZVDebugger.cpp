/*
 * Sends the SDK's log messages through a level check to a replaceable writer. Each logging method
 * asks WriterFor for the writer, formats its text once it has one and calls Log on it; the
 * built-in writer puts the level in front and hands the line to the engine's log. Threshold and
 * writer live in one shared state of atomics, so they can change while other threads log.
 */
#include "sdk/core/ZVDebugger.h"

#include <atomic>
#include <string>

#include "foundation/logging/DefaultLogHelper.h"
#include "foundation/text/CompositeFormatter.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {
namespace {

// The two fields are atomic one by one, not as a pair: a call running during a change may see the
// new level with the old writer.
struct DebuggerState {
    std::atomic<LogLevel> Level{LogLevel::Warning};
    // Loading gives the caller its own share, so a writer replaced in the middle of a Log call
    // lives until that call returns.
    std::atomic<std::shared_ptr<ILogHelper>> Helper{std::make_shared<ZVDebugger::DefaultLogHelper>()};
};

// Made on first use, so that the SDK can log during the static set-up of other libraries.
DebuggerState& State() {
    static DebuggerState state;
    return state;
}

// The writer when `level` passes the threshold, else nothing.
std::shared_ptr<ILogHelper> WriterFor(LogLevel level) {
    DebuggerState& state = State();
    // A strictly higher threshold stops the message, so one at the threshold itself passes: with
    // Warning set, a Warning is written. This relies on the numeric order of the LogLevel members.
    if (static_cast<int>(state.Level.load(std::memory_order_relaxed)) > static_cast<int>(level)) return nullptr;
    return state.Helper.load(std::memory_order_acquire);
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::All: return "All";
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Fatal: return "Fatal";
        case LogLevel::Off: return "Off";
    }
    return "Off";
}

// Builds the line by appending: level Info and message "ready" give "[Info]ready". For levels the
// engine's log does not take, the exception leaves through the logging method to its caller.
void ZVDebugger::DefaultLogHelper::Log(LogLevel level, const FormatArg& message) {
    std::string text = "[";
    text += ToString(level);
    text += "]";
    // A missing message has no text of its own: the line is the level alone.
    if (message.GetKind() != FormatArg::Kind::Null) CompositeFormatter::AppendValue(text, message, "");
    WriteToEngineLog(level, text);
}

LogLevel ZVDebugger::logLevel() { return State().Level.load(std::memory_order_relaxed); }

void ZVDebugger::SetLogLevel(LogLevel level) { State().Level.store(level, std::memory_order_relaxed); }

void ZVDebugger::SetLogHelper(std::shared_ptr<ILogHelper> logHelper) {
    // The release store pairs with the acquire load in WriterFor, so a thread that gets the new
    // writer also sees it fully set up.
    State().Helper.store(std::move(logHelper), std::memory_order_release);
}

// Name serves both as the method's name and as the LogLevel member, so it must exist in both.
// Formatting stands inside the if, which skips it for a suppressed message, and the local writer
// holds its share until Log returns.
#define DIRUDU_ZVDEBUGGER_LEVEL(Name)                                                                        \
    void ZVDebugger::Name(const FormatArg& message) {                                                        \
        if (auto writer = WriterFor(LogLevel::Name)) writer->Log(LogLevel::Name, message);                   \
    }                                                                                                        \
    void ZVDebugger::Name(FormatText format, const FormatArg& arg0) {                                        \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, arg0));                                \
    }                                                                                                        \
    void ZVDebugger::Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1) {                 \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, arg0, arg1));                          \
    }                                                                                                        \
    void ZVDebugger::Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1,                   \
                          const FormatArg& arg2) {                                                           \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, arg0, arg1, arg2));                    \
    }                                                                                                        \
    void ZVDebugger::Name(FormatText format, const FormatArgList* args) {                                    \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, args));                                \
    }                                                                                                        \
    void ZVDebugger::Name(FormatText format, std::initializer_list<FormatArg> args) {                        \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, args));                                \
    }

// These expansions must match the list in the header; a level added there needs its line here too.
DIRUDU_ZVDEBUGGER_LEVEL(Debug)
DIRUDU_ZVDEBUGGER_LEVEL(Info)
DIRUDU_ZVDEBUGGER_LEVEL(Warning)
DIRUDU_ZVDEBUGGER_LEVEL(Error)
DIRUDU_ZVDEBUGGER_LEVEL(Fatal)
#undef DIRUDU_ZVDEBUGGER_LEVEL

}  // namespace dirudu
