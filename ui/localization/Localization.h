#pragma once

#include <string>
#include <string_view>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ILocalizationTarget;
struct LanguageData;

// Texts by key in the current language. All state is static and lives for the run: every table
// loaded from "LocalizationFiles/" + code stays cached under the code asked for, and the
// registered targets are told, in registration order, when the language really changes.
// Main thread only.
class Localization {
public:
    static constexpr const char* DATA_PATH = "LocalizationFiles";
    static constexpr const char* FALL_BACK_LANGUAGE_TYPE = "zh";

    // Makes the code's table current and refreshes the targets. An empty code means "en"; the
    // current code, or a code without a readable table, changes nothing.
    static void SetLanguage(std::string_view languageType);
    // The key's text in the current language; empty (with a warning) when the language lacks it,
    // empty and silent for an empty key. Loads the fallback language when none is loaded. The
    // reference stays valid for the run.
    static const std::string& GetText(std::string_view languageKey);
    // The code the current table declares; "zh" (with a warning) while nothing is loaded.
    static const std::string& CurrentLanguageType();
    static bool IsInited();
    // The table of a code, loaded once and then served from the cache; nullptr (logged) when
    // the file is missing, empty or not a table.
    static const LanguageData* GetLanguageData(const std::string& languageType);
    // The text-mesh font of the current language (the "zh" row's for a code without one); null
    // (logged) when it cannot be loaded.
    static engine::Ref<engine::Font> GetTextMeshFont();

    // Null targets, second additions and removals of unknown targets are ignored. A target may
    // add or remove targets while it is being refreshed.
    static void AddTarget(ILocalizationTarget* target);
    static void RemoveTarget(ILocalizationTarget* target);
    static void UpdateLocalizationTargets();

    // Forgets every table, font and target, as at the start of a run.
    static void Reset();
};

}  // namespace dirudu
