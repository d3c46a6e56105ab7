#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/Singleton.h"

namespace dirudu {

// JSON configuration documents shipped as text assets in asset bundles, kept under the path they
// were loaded from ("bundle/asset", the asset "app" of the bundle "configs/principal" for
// "configs/principal/app"), answering typed lookups of their top-level members. Lookups without a
// group read the application configuration. Documents stay for the whole run. Main thread only.
class ConfigManager : public Singleton<ConfigManager> {
public:
    static constexpr const char* DefaultAppConfigPath = "configs/principal/app";

    // Raised after each document has been loaded and stored.
    engine::Event<> OnLoad;

    // Makes a non-empty path the application configuration's, then loads that document.
    engine::Routine Initialize(std::string appConfigPath = {});
    // Starts loading the document on this component and returns at once.
    void LoadConfig(const std::string& configPath);
    // Loads the text asset through the resource manager and stores the document. A path without
    // "/" ends the routine with std::invalid_argument "invalid config path", a missing asset or a
    // bad document with its error; nothing is stored and OnLoad is not raised then.
    engine::Routine CoLoadConfig(std::string configPath);

    // The asset-bundle name and the asset name of a document path, split at the last "/";
    // std::invalid_argument "invalid config path" without one.
    static std::pair<std::string, std::string> SplitConfigPath(const std::string& configPath);

    // Parses and stores the document under the path, replacing an earlier one. A parse failure
    // is logged and rethrown; nothing is stored then.
    static void ParseConfig(const std::string& configPath, const std::string& text);

    static const std::string& AppConfigPath();
    static void SetAppConfigPath(const std::string& path);

    // Without a default: std::runtime_error "config '<key>' does not exist" when the document is
    // not loaded, nlohmann's out_of_range for a missing member, its type_error for another type.
    // With a default: the default for a missing document or member.
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    static bool GetBool(const std::string& group, const std::string& key);
    static bool GetBool(const std::string& group, const std::string& key, bool defaultValue);
    static std::int32_t GetInt(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static std::int32_t GetInt(const std::string& group, const std::string& key);
    static std::int32_t GetInt(const std::string& group, const std::string& key, std::int32_t defaultValue);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);
    static float GetFloat(const std::string& group, const std::string& key);
    static float GetFloat(const std::string& group, const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::string GetStringWithGroup(const std::string& group, const std::string& key);
    static std::string GetStringWithGroup(const std::string& group, const std::string& key,
                                          const std::string& defaultValue);
    static std::vector<nlohmann::json> GetList(const std::string& key);
    static std::map<std::string, nlohmann::json> GetDictionry(const std::string& key);
    static nlohmann::json GetJsonObject(const std::string& key);
};

}  // namespace dirudu
