#include "framework/settings/BaseSettings.h"

#include <exception>
#include <type_traits>

#include "engine/app/Debug.h"
#include "foundation/text/StringUtility.h"
#include "framework/settings/FileSettingsProvider.h"

namespace dirudu {

void BaseSettings::RaisePropertyChanged(const std::string& propertyName, std::any param) {
    auto handlers = PropertyChanged.Snapshot();
    if (handlers.empty()) return;
    const SettingChangedEventArgs args{propertyName, std::move(param)};
    for (const auto& handler : handlers) {
        // One failing listener must not keep the change from the others.
        try {
            (*handler)(*this, args);
        } catch (const std::exception& error) {
            engine::Debug::LogError(StringUtility::Format("[BaseSettings] RaisePropertyChanged: {0}", error.what()));
        } catch (...) {
            engine::Debug::LogError(StringUtility::Format("[BaseSettings] RaisePropertyChanged: {0}", "unknown failure"));
        }
    }
}

void BaseSettings::Fill(const std::vector<FileSettingsProvider>& providers) {
    for (const MarkedSetting& setting : MarkedProperties()) {
        const std::string& keyPath = setting.attribute.keyPath();
        for (const FileSettingsProvider& provider : providers) {
            std::visit(
                [&](auto* target) {
                    using Target = std::remove_pointer_t<decltype(target)>;
                    if constexpr (std::is_same_v<Target, std::vector<std::string>>) {
                        std::vector<std::string> value;
                        if (provider.TryGetArrayString(keyPath, value)) *target = std::move(value);
                    } else if constexpr (std::is_same_v<Target, std::int32_t>) {
                        std::int32_t value = 0;
                        if (provider.TryGetInt(keyPath, value)) *target = value;
                    } else if constexpr (std::is_same_v<Target, float>) {
                        float value = 0;
                        if (provider.TryGetFloat(keyPath, value)) *target = value;
                    } else if constexpr (std::is_same_v<Target, double>) {
                        double value = 0;
                        if (provider.TryGetDouble(keyPath, value)) *target = value;
                    } else if constexpr (std::is_same_v<Target, std::int64_t>) {
                        std::int64_t value = 0;
                        if (provider.TryGetLong(keyPath, value)) *target = value;
                    } else if constexpr (std::is_same_v<Target, bool> || std::is_same_v<Target, std::optional<bool>>) {
                        bool value = false;
                        if (provider.TryGetBool(keyPath, value)) *target = value;
                    } else if constexpr (std::is_same_v<Target, std::string>) {
                        std::string value;
                        if (provider.TryGetString(keyPath, value)) *target = std::move(value);
                    }
                },
                setting.target);
        }
    }
}

}  // namespace dirudu
