#pragma once

#include <exception>
#include <string_view>

#include "engine/app/LogType.h"

namespace engine {

// The engine log. Every message goes to Application::logMessageReceived and, when console output
// is on, to stderr. Callable from any thread.
// Console output is on by default; a host turns it off unless its options ask for it (tests stay
// quiet) or the environment variable DIRUDU_LOG is set to a non-empty value.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs "<exception type>: <what>" as an Exception; context (e.g. "Player.Update") becomes the
    // stack trace.
    static void LogException(const std::exception& error, std::string_view context = {});
    static void LogException(std::exception_ptr error, std::string_view context = {});
    // Logs an Assert message when condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");
    static void LogMessage(LogType type, std::string_view message, std::string_view stackTrace = {});

    static void SetConsoleOutput(bool enabled);
    static bool consoleOutput();
};

}  // namespace engine
