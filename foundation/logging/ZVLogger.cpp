#include "foundation/logging/ZVLogger.h"

#include <atomic>

#include "foundation/logging/DefaultLogHelper.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {
namespace {

struct LoggerState {
    std::atomic<LogLevel> Level{LogLevel::Info};
    std::atomic<std::shared_ptr<ILogHelper>> Helper{std::make_shared<DefaultLogHelper>()};
};

// Made on first use, so that logging works during the static set-up of other libraries.
LoggerState& State() {
    static LoggerState state;
    return state;
}

// The writer when `level` passes the threshold, else nothing.
std::shared_ptr<ILogHelper> WriterFor(LogLevel level) {
    LoggerState& state = State();
    if (static_cast<int>(state.Level.load(std::memory_order_relaxed)) > static_cast<int>(level)) return nullptr;
    return state.Helper.load(std::memory_order_acquire);
}

}  // namespace

LogLevel ZVLogger::logLevel() { return State().Level.load(std::memory_order_relaxed); }

void ZVLogger::SetLogLevel(LogLevel level) { State().Level.store(level, std::memory_order_relaxed); }

void ZVLogger::SetLogHelper(std::shared_ptr<ILogHelper> logHelper) {
    State().Helper.store(std::move(logHelper), std::memory_order_release);
}

#define DIRUDU_ZVLOGGER_LEVEL(Name)                                                                          \
    void ZVLogger::Name(const FormatArg& message) {                                                          \
        if (auto writer = WriterFor(LogLevel::Name)) writer->Log(LogLevel::Name, message);                   \
    }                                                                                                        \
    void ZVLogger::Name(FormatText format, const FormatArg& arg0) {                                          \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, arg0));                                \
    }                                                                                                        \
    void ZVLogger::Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1) {                   \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, arg0, arg1));                          \
    }                                                                                                        \
    void ZVLogger::Name(FormatText format, const FormatArg& arg0, const FormatArg& arg1, const FormatArg& arg2) { \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, arg0, arg1, arg2));                    \
    }                                                                                                        \
    void ZVLogger::Name(FormatText format, const FormatArgList* args) {                                      \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, args));                                \
    }                                                                                                        \
    void ZVLogger::Name(FormatText format, std::initializer_list<FormatArg> args) {                          \
        if (auto writer = WriterFor(LogLevel::Name))                                                         \
            writer->Log(LogLevel::Name, StringUtility::Format(format, args));                                \
    }

DIRUDU_ZVLOGGER_LEVEL(Debug)
DIRUDU_ZVLOGGER_LEVEL(Info)
DIRUDU_ZVLOGGER_LEVEL(Warning)
DIRUDU_ZVLOGGER_LEVEL(Error)
DIRUDU_ZVLOGGER_LEVEL(Fatal)
#undef DIRUDU_ZVLOGGER_LEVEL

}  // namespace dirudu
