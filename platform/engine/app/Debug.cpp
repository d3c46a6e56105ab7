/*
 * Formats log messages, prints them to stderr when enabled and passes them to the subscribers of
 * Application::logMessageReceived. The public logging calls all funnel into LogMessage. It prints
 * on the calling thread at once, but handlers run directly only on the main thread; from other
 * threads the message is posted there, so console order and handler order can differ.
 */
#include "engine/app/Debug.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/app/Application.h"
#include "engine/host/MainThread.h"

namespace engine {

namespace {
std::atomic<bool> s_Console{true};
std::mutex s_ConsoleMutex;
// Counts nested Dispatch calls. Depths 0, 1 and 2 reach the handlers; a fourth nested message is
// dropped for them, though LogMessage has already printed it if the console is on.
thread_local int t_DispatchDepth = 0;

void Dispatch(const std::string& message, const std::string& stackTrace, LogType type) {
    // A handler that logs is fine; one that logs from every log call would recurse without end.
    if (t_DispatchDepth > 2) return;
    ++t_DispatchDepth;
    Application::logMessageReceived().Invoke(message, stackTrace, type);
    --t_DispatchDepth;
}

std::string ExceptionText(const std::exception& e) {
    int status = 0;
    // typeid on the reference yields the thrown object's dynamic type. The demangled name is
    // allocated with malloc, so it has to be released with free, which accepts null if demangling
    // failed.
    char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string type = (status == 0 && demangled) ? demangled : typeid(e).name();
    std::free(demangled);
    return type + ": " + e.what();
}

std::string ExceptionText(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it is handled first.
    if (!error) return "Unknown exception";
    try {
        // Rethrowing is the way to get at the object behind the pointer; types not derived from
        // std::exception have no what() to read.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ExceptionText(e);
    } catch (...) {
        return "Unknown exception";
    }
}
}  // namespace

void Debug::LogMessage(LogType type, std::string_view message, std::string_view stackTrace) {
    // Owned copies are needed because a view may lack the terminating zero that fprintf relies on,
    // and because a posted message can outlive the caller's buffers.
    std::string text(message);
    std::string trace(stackTrace);
    if (s_Console.load(std::memory_order_relaxed)) {
        // Keeps a message and its stack trace line together when several threads log.
        std::lock_guard<std::mutex> lock(s_ConsoleMutex);
        std::fprintf(stderr, "[%s] %s\n", ToString(type), text.c_str());
        if (!trace.empty()) std::fprintf(stderr, "  %s\n", trace.c_str());
    }
    if (MainThread::IsMainThread())
        Dispatch(text, trace, type);
    else
        MainThread::Post([text = std::move(text), trace = std::move(trace), type] { Dispatch(text, trace, type); });
}

void Debug::Log(std::string_view message) { LogMessage(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { LogMessage(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { LogMessage(LogType::Error, message); }

void Debug::LogException(const std::exception& error, std::string_view context) {
    LogMessage(LogType::Exception, ExceptionText(error), context);
}

void Debug::LogException(std::exception_ptr error, std::string_view context) {
    LogMessage(LogType::Exception, ExceptionText(error), context);
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) LogMessage(LogType::Assert, message);
}

void Debug::SetConsoleOutput(bool enabled) { s_Console.store(enabled); }
bool Debug::consoleOutput() { return s_Console.load(); }

}  // namespace engine
