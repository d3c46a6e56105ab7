/*
 * Reads the streaming settings from JSON text and prints them back as one line. Parse checks each
 * key it knows for its type and throws at the first misfit, so a caller gets a complete record or
 * none; IntAt does this for the whole numbers.
 */
#include "devtools/StreamingConfig.h"
#include "intake/JsonDepth.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace dirudu {

namespace {

// A missing key reads as 0, but a present one must be an integer in the JSON: 60 passes, while
// 60.0, "60" and null throw.
int IntAt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (!found->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    return found->get<int>();
}

}  // namespace

std::string StreamingConfig::ToString() const {
    return std::string("blendMode:") + dirudu::ToString(blendMode) + " resolution:" + std::to_string(resolution.width) + " x " +
           std::to_string(resolution.height) + " @ " + std::to_string(resolution.refreshRate) +
           "Hz useAudio:" + (useAudio ? "True" : "False");
}

StreamingConfig StreamingConfig::Parse(const std::string& text) {
    const nlohmann::json root = intake::TryParseJson(text);
    if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not a JSON object");
    StreamingConfig config;
    // A key that is missing keeps its zero value, as the reader leaves it.
    const int blend = IntAt(root, "blendMode");
    // Checked before the cast, so that no number outside 0 to 3 becomes a BlendMode: 4 throws.
    if (blend < 0 || blend > 3) throw std::runtime_error("\"blendMode\" " + std::to_string(blend) + " is no blend mode");
    config.blendMode = static_cast<BlendMode>(blend);
    if (const auto resolution = root.find("resolution"); resolution != root.end()) {
        if (!resolution->is_object()) throw std::runtime_error("\"resolution\" is not an object");
        // Missing inner keys give 0: {"width": 1280} becomes 1280 x 0 @ 0.
        config.resolution = {IntAt(*resolution, "width"), IntAt(*resolution, "height"), IntAt(*resolution, "refreshRate")};
    }
    if (const auto useAudio = root.find("useAudio"); useAudio != root.end()) {
        if (!useAudio->is_boolean()) throw std::runtime_error("\"useAudio\" is not a boolean");
        config.useAudio = useAudio->get<bool>();
    }
    return config;
}

}  // namespace dirudu
