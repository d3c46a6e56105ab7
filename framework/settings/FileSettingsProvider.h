#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

// One JSON configuration document answering typed questions by dotted key path ("a.b.1").
// It never fails towards its caller: a missing file, a broken document, a missing key or a value
// of the wrong JSON type all answer "no value", with a log line chosen by the verbosity.
// JSON types are strict: integers without a decimal point, floats and doubles with one.
class FileSettingsProvider {
public:
    enum class VerboseLevel { Debug = 0, Error = 1, None = 2 };

    // The path's backslashes become forward slashes. inResourcesDir: a built-in text resource
    // under assets/; otherwise a file on the device (or packed in the package, "jar:file://").
    FileSettingsProvider(std::string path, bool inResourcesDir);
    ~FileSettingsProvider();
    FileSettingsProvider(FileSettingsProvider&&) noexcept;
    FileSettingsProvider& operator=(FileSettingsProvider&&) noexcept;

    // Loads and parses the document; an unreadable or broken one is logged and left out.
    void Init();

    const std::string& settingsPath() const { return m_SettingsPath; }
    bool inResourcesDir() const { return m_InResourcesDir; }
    bool hasDocument() const { return m_SettingsJsonData != nullptr; }

    VerboseLevel verbose = VerboseLevel::Error;

    // The node at the key path, or JSON_NONE. Throws for a path that cannot be walked (a part that
    // is not an index, an index out of range, a null on the way); the questions catch that.
    const nlohmann::json& GetValue(const nlohmann::json* json, const std::string& keyPath) const;

    // Each sets its out value to zero, false or empty first and answers true only with a value.
    bool TryGetInt(const std::string& keyPath, std::int32_t& value) const;
    bool TryGetLong(const std::string& keyPath, std::int64_t& value) const;
    bool TryGetFloat(const std::string& keyPath, float& value) const;
    bool TryGetDouble(const std::string& keyPath, double& value) const;
    bool TryGetBool(const std::string& keyPath, bool& value) const;
    bool TryGetString(const std::string& keyPath, std::string& value) const;
    bool TryGetArrayString(const std::string& keyPath, std::vector<std::string>& value) const;

    // A JSON string naming one of the members exactly (case-sensitive).
    template <class T>
    bool TryGetEnum(const std::string& keyPath, const std::vector<std::pair<std::string, T>>& members, T& value) const {
        value = T{};
        std::string name;
        if (!TryGetString(keyPath, name)) return false;
        for (const auto& [memberName, member] : members) {
            if (memberName == name) {
                value = member;
                return true;
            }
        }
        if (verbose == VerboseLevel::Error) LogFetchError(keyPath, "Requested value '" + name + "' was not found.");
        return false;
    }

    // The shared empty node of no type, answered for "not found".
    static const nlohmann::json& JSON_NONE();

private:
    template <class Accept>
    bool Fetch(const std::string& keyPath, Accept accept) const;
    void LogFetchError(const std::string& keyPath, const std::string& failure) const;

    std::string m_SettingsPath;
    bool m_InResourcesDir = false;
    std::unique_ptr<nlohmann::json> m_SettingsJsonData;
};

}  // namespace dirudu
