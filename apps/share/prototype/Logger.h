#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The first-person share prototype's log lines.
class Logger {
public:
    explicit Logger(engine::Ref<engine::Text> text) : text(std::move(text)) {}

    void UpdateLog(const std::string& message);
    // True when the condition holds; otherwise the message is logged.
    bool DebugAssert(bool condition, const std::string& message);

    engine::Ref<engine::Text> text;
};

}  // namespace dirudu
