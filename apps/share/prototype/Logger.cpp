/*
 * Sends messages to the engine's debug log, with an assert that logs and returns instead of
 * stopping.
 */
#include "apps/share/prototype/Logger.h"

#include "engine/app/Debug.h"
#include "engine/ui/Text.h"

namespace dirudu {

void Logger::UpdateLog(const std::string& message) { engine::Debug::Log(message); }

bool Logger::DebugAssert(bool condition, const std::string& message) {
    if (!condition) UpdateLog(message);
    return condition;
}

}  // namespace dirudu
