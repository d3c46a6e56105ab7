#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dirudu {

// An edition's settings record, built into the application as "AppSettingsConfig/<carrier>"
// (a JSON object with these field names).
struct AppSettingsData {
    std::string Default_Theme;
    std::string Opening_Video_Path;
    bool Use_Common_Design = false;
    bool Support_Gravity = false;
    bool Support_Bundle = false;
    bool Support_MultiLayersIcon = false;
    int Default_Screen_Resolution_X = 0;
    int Default_Screen_Resolution_Y = 0;
    float Default_Screen_Distance = 0.0f;
    float Default_Screen_Scale = 0.0f;
    std::string TutorialConfigPath;
    std::string TutorialItemInfoPath;
    std::string TutorialTipsPath;
    // The search engines' hosts (with a port when needed); empty keeps the built-in one.
    std::string MainlandSearchEngineHost;
    std::string SearchEngineHost;

    // The built-in record at the resource path, or nothing when there is none or it is not a valid
    // record (missing fields keep their defaults).
    static std::optional<AppSettingsData> Load(std::string_view resourcePath);
};

}  // namespace dirudu
