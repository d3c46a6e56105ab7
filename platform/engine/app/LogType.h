#pragma once

namespace engine {

// Kinds of log messages, in the engine's order.
enum class LogType { Error, Assert, Warning, Log, Exception };

const char* ToString(LogType type);

}  // namespace engine
