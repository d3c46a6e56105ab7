#pragma once

#include <string>

#include "foundation/logging/ILogHelper.h"

namespace dirudu {

// Writes the message's text form to the engine's log: Debug and Info as information lines,
// Warning as a warning, Error as an error. Any other level (Fatal) is not written but raised
// as a std::runtime_error whose message is the text.
class DefaultLogHelper : public ILogHelper {
public:
    void Log(LogLevel level, const FormatArg& message) override;
};

// Writes a finished line to the engine's log by its level as DefaultLogHelper does: Debug and
// Info as information, Warning as a warning, Error as an error; any other level raises the text
// as a std::runtime_error.
void WriteToEngineLog(LogLevel level, const std::string& text);

}  // namespace dirudu
