#include "framework/settings/AppSettingsData.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

template <class T>
void Read(const nlohmann::json& record, const char* name, T& field) {
    auto it = record.find(name);
    if (it != record.end() && !it->is_null()) field = it->get<T>();
}

}  // namespace

std::optional<AppSettingsData> AppSettingsData::Load(std::string_view resourcePath) {
    std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;
    try {
        const nlohmann::json record = intake::ParseJson(*text);
        if (!record.is_object()) throw std::invalid_argument("the record is not a JSON object");
        AppSettingsData data;
        Read(record, "Default_Theme", data.Default_Theme);
        Read(record, "Opening_Video_Path", data.Opening_Video_Path);
        Read(record, "Use_Common_Design", data.Use_Common_Design);
        Read(record, "Support_Gravity", data.Support_Gravity);
        Read(record, "Support_Bundle", data.Support_Bundle);
        Read(record, "Support_MultiLayersIcon", data.Support_MultiLayersIcon);
        Read(record, "Default_Screen_Resolution_X", data.Default_Screen_Resolution_X);
        Read(record, "Default_Screen_Resolution_Y", data.Default_Screen_Resolution_Y);
        Read(record, "Default_Screen_Distance", data.Default_Screen_Distance);
        Read(record, "Default_Screen_Scale", data.Default_Screen_Scale);
        Read(record, "TutorialConfigPath", data.TutorialConfigPath);
        Read(record, "TutorialItemInfoPath", data.TutorialItemInfoPath);
        Read(record, "TutorialTipsPath", data.TutorialTipsPath);
        Read(record, "MainlandSearchEngineHost", data.MainlandSearchEngineHost);
        Read(record, "SearchEngineHost", data.SearchEngineHost);
        return data;
    } catch (const std::exception& error) {
        ZVLogger::Error("[AppSettings] The record {0} is broken: {1}", std::string(resourcePath), error.what());
        return std::nullopt;
    }
}

}  // namespace dirudu
