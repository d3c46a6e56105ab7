#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ThemeData;

// The themes packed with the application, loaded from the resource "ThemesConfig" (JSON):
//   {"themeList": [{"name": "Dark", "kind": "DiruduThemeData", "entries": {<entry>: <value>, ...}}]}
// A value is an object of the entry kind's fields (colours "#RRGGBB" or "#RRGGBBAA", sprites by
// resource path, enums by name) or, for a flag, a bool. Entries a theme leaves out keep their
// initial values; a theme without a name or of an unknown kind, and a bad entry, is logged and left out.
class ThemesConfig : public engine::Object {
public:
    std::vector<std::shared_ptr<ThemeData>> themeList;

    // Reads the list; sprites and fonts load from the resources on the calling (main) thread.
    static engine::Ref<ThemesConfig> FromJson(const nlohmann::json& json);

    // Resource loading hooks.
    static std::vector<std::string> ResourceExtensions();
    static engine::Ref<engine::Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);
};

}  // namespace dirudu
