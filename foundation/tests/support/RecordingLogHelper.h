#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/logging/ILogHelper.h"
#include "foundation/text/CompositeFormatter.h"

namespace dirudu::testing {

// A log writer that keeps each message's level and text form.
class RecordingLogHelper : public ILogHelper {
public:
    void Log(LogLevel level, const FormatArg& message) override {
        std::string text;
        CompositeFormatter::AppendValue(text, message, "");
        Lines.emplace_back(level, text);
    }
    std::vector<std::pair<LogLevel, std::string>> Lines;
};

// Counts how often its text form is asked for.
struct Expensive {
    int* Calls;
    std::string ToString() const {
        ++*Calls;
        return "expensive";
    }
};

}  // namespace dirudu::testing
