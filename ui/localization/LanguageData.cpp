#include "ui/localization/LanguageData.h"

#include <nlohmann/json.hpp>

namespace dirudu {

void from_json(const nlohmann::json& json, LanguageData& data) {
    data.languageType = json.value("languageType", std::string());
    data.dataDict.clear();
    if (const auto texts = json.find("dataDict"); texts != json.end() && !texts->is_null()) {
        if (!texts->is_object()) throw nlohmann::json::type_error::create(302, "dataDict must be an object", &*texts);
        data.dataDict.reserve(texts->size());
        for (auto it = texts->begin(); it != texts->end(); ++it) data.dataDict.emplace(it.key(), it->get<std::string>());
    }
}

}  // namespace dirudu
