#include "sdk/core/ZVDebugger.h"

#include <atomic>

#include "engine/app/Debug.h"

namespace dirudu {
namespace {

std::atomic<ZVDebugger::Level> s_Level{ZVDebugger::Level::Warning};

const char* NameOf(ZVDebugger::Level level) {
    switch (level) {
        case ZVDebugger::Level::Debug: return "Debug";
        case ZVDebugger::Level::Info: return "Info";
        case ZVDebugger::Level::Warning: return "Warning";
        case ZVDebugger::Level::Error: return "Error";
        case ZVDebugger::Level::Fatal: return "Fatal";
    }
    return "Info";
}

}  // namespace

ZVDebugger::Level ZVDebugger::logLevel() { return s_Level.load(); }
void ZVDebugger::SetLogLevel(Level level) { s_Level.store(level); }

bool ZVDebugger::Enabled(Level level) { return static_cast<int>(level) >= static_cast<int>(s_Level.load()); }

void ZVDebugger::Write(Level level, std::string_view message) {
    std::string line = "[";
    line += NameOf(level);
    line += "]";
    line += message;
    if (level <= Level::Info) {
        engine::Debug::Log(line);
    } else if (level == Level::Warning) {
        engine::Debug::LogWarning(line);
    } else {
        engine::Debug::LogError(line);
    }
}

#define DIRUDU_ZVDEBUGGER_LEVEL(Name)                                   \
    void ZVDebugger::Name(std::string_view message) {                  \
        if (Enabled(Level::Name)) Write(Level::Name, message);         \
    }
DIRUDU_ZVDEBUGGER_LEVEL(Debug)
DIRUDU_ZVDEBUGGER_LEVEL(Info)
DIRUDU_ZVDEBUGGER_LEVEL(Warning)
DIRUDU_ZVDEBUGGER_LEVEL(Error)
DIRUDU_ZVDEBUGGER_LEVEL(Fatal)
#undef DIRUDU_ZVDEBUGGER_LEVEL

std::string ZVDebugger::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(format[i + 1] - '0');
            if (index < args.size()) {
                out += *(args.begin() + index);
                i += 2;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace dirudu
