/*
 * Loads JSON text assets and answers typed lookups from the parsed documents. Each document is
 * kept in a process-wide map under its full config path, and that path is also the group name the
 * getters take. Getters without a group use the current application path. A document has to finish
 * loading before its values can be read: until then lookups without a default throw and those with
 * one return the default.
 */
#include "framework/config/ConfigManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/resources/TextAsset.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/resources/ResourceManager.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

std::map<std::string, nlohmann::json>& JsonObjectMap() {
    // Created on first use, so it does not depend on the initialisation order of other statics.
    static std::map<std::string, nlohmann::json> s_Map;
    return s_Map;
}

std::string& AppPath() {
    static std::string s_Path = ConfigManager::DefaultAppConfigPath;
    return s_Path;
}

// Throws when the document is not loaded, when it is not an object or when the key is absent. The
// reference points into the map, and loading the same path again replaces what it refers to.
const nlohmann::json& Member(const std::string& group, const std::string& key) {
    auto& map = JsonObjectMap();
    auto it = map.find(group);
    if (it == map.end()) throw std::runtime_error("config '" + key + "' does not exist");
    return it->second.at(key);
}

const nlohmann::json* MemberOrNull(const std::string& group, const std::string& key) {
    auto& map = JsonObjectMap();
    auto it = map.find(group);
    if (it == map.end() || !it->second.is_object()) return nullptr;
    auto member = it->second.find(key);
    // A key whose value is JSON null counts as present, so the caller gets a pointer to it rather
    // than nullptr.
    return member == it->second.end() ? nullptr : &*member;
}

template <class T>
T Get(const std::string& group, const std::string& key) {
    return Member(group, key).get<T>();
}

template <class T>
T GetOr(const std::string& group, const std::string& key, T defaultValue) {
    // The default covers absence only. With a default of 5, a missing key gives 5, but a key
    // holding text throws in the conversion to a number.
    const nlohmann::json* member = MemberOrNull(group, key);
    return member ? member->get<T>() : defaultValue;
}

}  // namespace

engine::Routine ConfigManager::Initialize(std::string appConfigPath) {
    // An empty argument leaves the path as it was, so the load below then uses the current one.
    SetAppConfigPath(appConfigPath);
    co_await CoLoadConfig(AppPath());
}

// Starts the load without waiting for it, so values may not be there when this returns; OnLoad
// tells when they are.
void ConfigManager::LoadConfig(const std::string& configPath) { StartCoroutine(CoLoadConfig(configPath)); }

// The path is taken by value because the routine still needs it after being suspended.
engine::Routine ConfigManager::CoLoadConfig(std::string configPath) {
    const auto [assetBundleName, assetName] = SplitConfigPath(configPath);
    std::shared_ptr<AssetBundleLoadAssetOperation> operation =
        ResourceManager::LoadAssetAsync<engine::TextAsset>(assetBundleName, assetName);
    if (!operation) throw std::runtime_error("config '" + configPath + "' could not be loaded");
    co_await operation;
    engine::Ref<engine::TextAsset> asset = operation->GetAsset<engine::TextAsset>();
    if (!asset) throw std::runtime_error("config '" + configPath + "' could not be loaded");
    // Stored before OnLoad fires, so listeners can already read the new values. If loading or
    // parsing throws, OnLoad is not raised.
    ParseConfig(configPath, asset->text());
    if (OnLoad.Count() > 0) OnLoad.Invoke();
}

std::pair<std::string, std::string> ConfigManager::SplitConfigPath(const std::string& configPath) {
    // Splits at the last slash: "a/b/c" gives bundle "a/b" and asset "c". A path without a slash
    // is refused.
    const auto slash = configPath.rfind('/');
    if (slash == std::string::npos) throw std::invalid_argument("invalid config path");
    return {configPath.substr(0, slash), configPath.substr(slash + 1)};
}

void ConfigManager::ParseConfig(const std::string& configPath, const std::string& text) {
    nlohmann::json document;
    try {
        document = intake::ParseJson(text);
    } catch (const std::exception& error) {
        engine::Debug::Log(std::string("[ConfigManager] ") + configPath + ": " + error.what());
        // Rethrown after logging, so the map is not touched and an earlier document of this path
        // stays in use.
        throw;
    }
    JsonObjectMap()[configPath] = std::move(document);
}

const std::string& ConfigManager::AppConfigPath() { return AppPath(); }
void ConfigManager::SetAppConfigPath(const std::string& path) {
    if (!path.empty()) AppPath() = path;
}

// The path is looked up at each call, so SetAppConfigPath redirects all getters without a group at
// once, even if the new path is not loaded yet.
bool ConfigManager::GetBool(const std::string& key) { return Get<bool>(AppPath(), key); }
bool ConfigManager::GetBool(const std::string& key, bool d) { return GetOr<bool>(AppPath(), key, d); }
bool ConfigManager::GetBool(const std::string& g, const std::string& key) { return Get<bool>(g, key); }
bool ConfigManager::GetBool(const std::string& g, const std::string& key, bool d) { return GetOr<bool>(g, key, d); }
// A number with a fraction is converted by truncation: 1.9 reads as 1.
std::int32_t ConfigManager::GetInt(const std::string& key) { return Get<std::int32_t>(AppPath(), key); }
std::int32_t ConfigManager::GetInt(const std::string& key, std::int32_t d) {
    return GetOr<std::int32_t>(AppPath(), key, d);
}
std::int32_t ConfigManager::GetInt(const std::string& g, const std::string& key) { return Get<std::int32_t>(g, key); }
std::int32_t ConfigManager::GetInt(const std::string& g, const std::string& key, std::int32_t d) {
    return GetOr<std::int32_t>(g, key, d);
}
float ConfigManager::GetFloat(const std::string& key) { return Get<float>(AppPath(), key); }
float ConfigManager::GetFloat(const std::string& key, float d) { return GetOr<float>(AppPath(), key, d); }
float ConfigManager::GetFloat(const std::string& g, const std::string& key) { return Get<float>(g, key); }
float ConfigManager::GetFloat(const std::string& g, const std::string& key, float d) { return GetOr<float>(g, key, d); }
std::string ConfigManager::GetString(const std::string& key) { return Get<std::string>(AppPath(), key); }
std::string ConfigManager::GetString(const std::string& key, const std::string& d) {
    return GetOr<std::string>(AppPath(), key, d);
}
// Has its own name because a group and key pair would have the same parameter types as GetString
// with a default.
std::string ConfigManager::GetStringWithGroup(const std::string& g, const std::string& key) {
    return Get<std::string>(g, key);
}
std::string ConfigManager::GetStringWithGroup(const std::string& g, const std::string& key, const std::string& d) {
    return GetOr<std::string>(g, key, d);
}
// Returns copies of the elements; a member that is not an array throws.
std::vector<nlohmann::json> ConfigManager::GetList(const std::string& key) {
    return Get<std::vector<nlohmann::json>>(AppPath(), key);
}
std::map<std::string, nlohmann::json> ConfigManager::GetDictionry(const std::string& key) {
    return Get<std::map<std::string, nlohmann::json>>(AppPath(), key);
}
// Returned by value, so the result stays valid when the document is loaded again.
nlohmann::json ConfigManager::GetJsonObject(const std::string& key) { return Member(AppPath(), key); }

}  // namespace dirudu
