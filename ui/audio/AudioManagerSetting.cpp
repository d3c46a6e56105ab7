/*
 * Reads the audio managers' settings from a JSON resource and hands out one shared, read-only
 * record per host. Entity asks the host for its SettingStore, which loads on the first request and
 * keeps the outcome, good or bad. Loading goes through Parse, which starts from the struct's
 * defaults and lets the Read overloads overwrite the fields that are present. A failure while
 * parsing is thrown, caught in Load, logged and turned into an empty result, so callers see only a
 * pointer or null.
 */
#include "ui/audio/AudioManagerSetting.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"

namespace dirudu {

namespace {

constexpr const char* kResource = "AudioManagerSetting";

// A missing key leaves the default in place. A present key must convert: null or text for a bool
// makes get throw, while a fraction read into an int is cut, so 3.7 becomes 3.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    if (json.contains(key)) field = json.at(key).get<T>();
}

// Cache types are stored by name.
void Read(const nlohmann::json& json, const char* key, AudioCacheType& field) {
    if (!json.contains(key)) return;
    const std::string name = json.at(key).get<std::string>();
    if (name == "None") field = AudioCacheType::None;
    else if (name == "All") field = AudioCacheType::All;
    else if (name == "Used") field = AudioCacheType::Used;
    else throw std::invalid_argument(std::string("unknown cache type \"") + name + "\" of " + key);
}

AudioManagerSetting Parse(const nlohmann::json& json) {
    // Needed because contains is false for anything but an object: an array would otherwise pass
    // as a record made wholly of defaults.
    if (!json.is_object()) throw std::invalid_argument("the record is not a JSON object");
    AudioManagerSetting s;
    Read(json, "_isAutoUpdateAudioPath", s._isAutoUpdateAudioPath);
    Read(json, "_bgmAudioPlayerNum", s._bgmAudioPlayerNum);
    Read(json, "_seAudioPlayerNum", s._seAudioPlayerNum);
    Read(json, "_bgmBaseVolume", s._bgmBaseVolume);
    Read(json, "_seBaseVolume", s._seBaseVolume);
    Read(json, "_shouldAdjustSEVolumeRate", s._shouldAdjustSEVolumeRate);
    Read(json, "_isAutoGenerateBGMManager", s._isAutoGenerateBGMManager);
    Read(json, "_isAutoGenerateSEManager", s._isAutoGenerateSEManager);
    Read(json, "_isDestroyBGMManager", s._isDestroyBGMManager);
    Read(json, "_isDestroySEManager", s._isDestroySEManager);
    Read(json, "_bgmCacheType", s._bgmCacheType);
    Read(json, "_seCacheType", s._seCacheType);
    Read(json, "_isReleaseBGMCache", s._isReleaseBGMCache);
    Read(json, "_isReleaseSECache", s._isReleaseSECache);
    Read(json, "_isAutoUpdateBGMSetting", s._isAutoUpdateBGMSetting);
    Read(json, "_isAutoUpdateSESetting", s._isAutoUpdateSESetting);
    Read(json, "_forceToMonoForBGM", s._forceToMonoForBGM);
    Read(json, "_forceToMonoForSE", s._forceToMonoForSE);
    Read(json, "_normalizeForBGM", s._normalizeForBGM);
    Read(json, "_normalizeForSE", s._normalizeForSE);
    Read(json, "_ambisonicForBGM", s._ambisonicForBGM);
    Read(json, "_ambisonicForSE", s._ambisonicForSE);
    Read(json, "_loadInBackgroundForBGM", s._loadInBackgroundForBGM);
    Read(json, "_loadInBackgroundForSE", s._loadInBackgroundForSE);
    // Load types and compression formats stay free text; unlike the cache types, their names are
    // not checked here.
    Read(json, "_loadTypeForBGM", s._loadTypeForBGM);
    Read(json, "_loadTypeForSE", s._loadTypeForSE);
    Read(json, "_qualityForBGM", s._qualityForBGM);
    Read(json, "_qualityForSE", s._qualityForSE);
    Read(json, "_compressionFormatForBGM", s._compressionFormatForBGM);
    Read(json, "_compressionFormatForSE", s._compressionFormatForSE);
    // A pool without players could play nothing and would have no next player to take.
    if (s._bgmAudioPlayerNum < 1 || s._seAudioPlayerNum < 1)
        throw std::invalid_argument("a pool needs at least one player");
    return s;
}

// The record of one host, read once.
class SettingStore : public engine::HostService {
public:
    const AudioManagerSetting* Get() {
        if (!m_Loaded) {
            // Set before loading, and kept apart from m_Setting, so that a failed load also counts
            // as done and is not tried and logged again on every call.
            m_Loaded = true;
            m_Setting = Load();
        }
        // The pointer refers to the store's own member, which is assigned only once, so it stays
        // valid as long as the store lives.
        return m_Setting ? &*m_Setting : nullptr;
    }

private:
    static std::optional<AudioManagerSetting> Load() {
        nlohmann::json json;
        if (!engine::Resources::LoadJson(kResource, json)) {
            engine::Debug::LogError(std::string("[AudioManager] The settings record ") + kResource + " is missing");
            return std::nullopt;
        }
        // The library's type errors and Parse's own exceptions all derive from std::exception. One
        // bad field therefore rejects the whole record instead of falling back to that field's
        // default.
        try {
            return Parse(json);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[AudioManager] The settings record ") + kResource +
                                    " is not valid: " + error.what());
            return std::nullopt;
        }
    }

    bool m_Loaded = false;
    std::optional<AudioManagerSetting> m_Setting;
};

}  // namespace

// Null has two causes: no store for the current host, or a record that could not be loaded.
const AudioManagerSetting* AudioManagerSetting::Entity() {
    SettingStore* store = engine::Host::CurrentService<SettingStore>();
    return store ? store->Get() : nullptr;
}

}  // namespace dirudu
