#pragma once

#include <optional>
#include <string>

namespace dirudu {

// Something that shows texts of the current language and is told when the language changes.
class ILocalizationTarget {
public:
    virtual ~ILocalizationTarget() = default;
    // The code of the language whose texts it shows now; nothing before its first refresh.
    virtual const std::optional<std::string>& CurrentLanguageType() const = 0;
    // Refreshes after a language change.
    virtual void Onlocalization() = 0;
};

}  // namespace dirudu
