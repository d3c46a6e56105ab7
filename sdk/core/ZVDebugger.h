#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dirudu {

// The glasses SDK's own static logger, apart from the toolkit's ZVLogger: its own threshold
// (Warning at start, so Info lines appear only once it is lowered) and a writer that puts
// "[Level]message" into the engine's log as an information, warning or error line. Format forms
// fill "{0}" to "{2}" with their arguments.
class ZVDebugger {
public:
    enum class Level : int { Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    static Level logLevel();
    static void SetLogLevel(Level level);

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Fatal(std::string_view message);

    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
    static void Info(std::string_view format, const Args&... args) {
        if (Enabled(Level::Info)) Write(Level::Info, Format(format, {std::string_view(args)...}));
    }
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
    static void Error(std::string_view format, const Args&... args) {
        if (Enabled(Level::Error)) Write(Level::Error, Format(format, {std::string_view(args)...}));
    }

    // "{n}" replaced by the n-th argument; other text, and braces that name no argument, kept.
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);

private:
    static bool Enabled(Level level);
    static void Write(Level level, std::string_view message);
};

}  // namespace dirudu
