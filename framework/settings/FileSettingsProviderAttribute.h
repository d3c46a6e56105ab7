#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dirudu {

// Marks a settings property as filled from the configuration files, by the dotted key path of
// its value in the configuration JSON.
class FileSettingsProviderAttribute {
public:
    explicit FileSettingsProviderAttribute(std::string keyPath) : m_KeyPath(std::move(keyPath)) {}

    const std::string& keyPath() const { return m_KeyPath; }
    void SetKeyPath(std::string keyPath) { m_KeyPath = std::move(keyPath); }

private:
    std::string m_KeyPath;
};

// Where a marked property's value lives, by the types the configuration files can fill.
using SettingTarget = std::variant<std::vector<std::string>*, std::int32_t*, float*, double*, std::int64_t*, bool*,
                                   std::optional<bool>*, std::string*>;

// One marked property of a settings class (instance or static).
struct MarkedSetting {
    FileSettingsProviderAttribute attribute;
    SettingTarget target;
};

}  // namespace dirudu
