/*
 * Maps each log kind to the fixed name used in console output, with "Log" for values outside the
 * enumeration.
 */
#include "engine/app/LogType.h"

namespace engine {

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace engine
