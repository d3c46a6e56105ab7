#pragma once

#include <string>
#include <string_view>

namespace engine {

// Stored settings: int, float and string values by key, kept in one JSON file
// ("PlayerPrefs.json" in the persistent data folder). Changes are written by Save() and when the
// host ends, through a temporary file and a rename. A key holds one kind at a time: reading it as
// another kind, or as a type its stored number does not fit, gives the default. A damaged file (not
// JSON, not an object, nested too deeply, not a regular file) is set aside (intake::MoveAside: ".bad",
// earlier copies kept) and the store starts empty. Text that is not valid UTF-8 is stored with each
// bad sequence replaced by U+FFFD, and a key that is not valid UTF-8 is refused (logged), so the
// file can always be written.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes pending changes; false (logged) when the file could not be written.
    static bool Save();

    static const char* kFileName;
};

}  // namespace engine
