/*
 * Converts the settings to JSON text and back. Reading is tolerant of missing keys but not of
 * wrong types, and its own checks and the JSON library's errors both surface as
 * std::runtime_error.
 */
#include "sdk/extensions/streaming/observer/ObserverViewConfig.h"
#include "intake/JsonDepth.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace dirudu {

std::string ObserverViewConfig::ToJson() const {
    return nlohmann::json{{"serverIP", serverIP},
                          {"useDebugUI", useDebugUI},
                          {"offset", {{"x", offset.x}, {"y", offset.y}, {"z", offset.z}}}}
        .dump();
}

ObserverViewConfig ObserverViewConfig::FromJson(const std::string& text) {
    const nlohmann::json root = intake::TryParseJson(text);
    if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not a JSON object");
    ObserverViewConfig config;
    try {
        // value() falls back to the default for a missing key but throws for a wrong type, such as
        // a number under "serverIP".
        config.serverIP = root.value("serverIP", std::string());
        config.useDebugUI = root.value("useDebugUI", false);
        // Missing axes become 0: {"offset": {"x": 0.5}} gives (0.5, 0, 0).
        if (const auto offset = root.find("offset"); offset != root.end()) {
            if (!offset->is_object()) throw std::runtime_error("\"offset\" is not an object");
            config.offset = engine::Vector3(offset->value("x", 0.0f), offset->value("y", 0.0f), offset->value("z", 0.0f));
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(e.what());
    }
    return config;
}

}  // namespace dirudu
