#include "framework/settings/SettingsManager.h"

#include "engine/app/Debug.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/events/CallbackUtil.h"
#include "framework/paths/PathUtility.h"
#include "framework/settings/AppExtraSettings.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/DebugSettings.h"
#include "framework/settings/FileSettingsProvider.h"
#include "framework/settings/GlassesSettings.h"
#include "framework/settings/SharedSettings.h"

namespace dirudu {

void SettingsManager::Init() {
    if (m_IsInited) return;
    CallbackUtil::Init();
    // Background work posts to the dispatcher, so it must exist before any of it starts.
    MainThreadDispatcher::Instance()->Initialize();

    AddSettings<SharedSettings>();
    AddSettings<DebugSettings>();
    AddSettings<AppSettings>();
    AddSettings<GlassesSettings>();
    AddSettings<AppExtraSettings>();

    // The carrier is known once the companion's rows are read, before any configuration.
    std::vector<FileSettingsProvider> providers;
    providers.emplace_back(PathUtility::GetConfigPath(SharedSettings::Carrier()), true);
    providers.emplace_back(StringUtility::Format("{0}/Config.json", PathUtility::ZVResourcePath()), false);
    for (FileSettingsProvider& provider : providers) provider.Init();

    // A copy: a settings object's Init may register more.
    const auto registered = m_SettingsMap;
    for (const auto& [name, settings] : registered)
        if (settings) settings->Fill(providers);
    for (const auto& [name, settings] : registered)
        if (settings) settings->Init();

    engine::Debug::Log("[SettingsManager] Init finish");
    m_IsInited = true;
}

engine::Ref<BaseSettings> SettingsManager::Find(const std::string& key) const {
    for (const auto& [name, settings] : m_SettingsMap)
        if (name == key) return settings;
    return {};
}

void SettingsManager::Put(const std::string& key, engine::Ref<BaseSettings> settings) {
    for (auto& [name, registered] : m_SettingsMap) {
        if (name == key) {
            registered = std::move(settings);
            return;
        }
    }
    m_SettingsMap.emplace_back(key, std::move(settings));
}

void SettingsManager::RemoveSettings(const std::string& typeName) {
    for (auto it = m_SettingsMap.begin(); it != m_SettingsMap.end(); ++it) {
        if (it->first != typeName) continue;
        if (it->second) engine::Object::Destroy(it->second);
        m_SettingsMap.erase(it);
        return;
    }
}

void SettingsManager::Release() {
    ZVLogger::Info("[SettingsManager] Release all settings.");
    const auto registered = m_SettingsMap;
    for (const auto& [name, settings] : registered)
        if (settings) settings->Release();
}

void SettingsManager::OnApplicationPause(bool paused) {
    if (DataAnalysisSystem* system = DataAnalysisManager::System())
        system->LogEvent(paused ? "vezaruvuzer_application_pause" : "vezaruvuzer_application_resume");
}

}  // namespace dirudu
