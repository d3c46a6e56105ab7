#include "foundation/logging/DefaultLogHelper.h"

#include <stdexcept>
#include <string>

#include "engine/app/Debug.h"
#include "foundation/text/CompositeFormatter.h"

namespace dirudu {

void DefaultLogHelper::Log(LogLevel level, const FormatArg& message) {
    std::string text;
    if (message.GetKind() == FormatArg::Kind::Null) {
        text = "Null";
    } else {
        CompositeFormatter::AppendValue(text, message, "");
    }
    WriteToEngineLog(level, text);
}

void WriteToEngineLog(LogLevel level, const std::string& text) {
    switch (level) {
        case LogLevel::Debug:
        case LogLevel::Info:
            engine::Debug::Log(text);
            break;
        case LogLevel::Warning:
            engine::Debug::LogWarning(text);
            break;
        case LogLevel::Error:
            engine::Debug::LogError(text);
            break;
        default:
            throw std::runtime_error(text);
    }
}

}  // namespace dirudu
