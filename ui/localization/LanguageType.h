#pragma once

namespace dirudu {

// The language codes of the shipped tables.
struct LanguageType {
    static constexpr const char* LANGUAGE_ENGLISH = "en";
    static constexpr const char* LANGUAGE_CHINESE = "zh";
    static constexpr const char* LANGUAGE_JAPANESE = "ja";
    static constexpr const char* LANGUAGE_KOREAN = "ko";
    static constexpr const char* LANGUAGE_GERMAN = "de";
    static constexpr const char* LANGUAGE_SPAIN = "es";
};

}  // namespace dirudu
