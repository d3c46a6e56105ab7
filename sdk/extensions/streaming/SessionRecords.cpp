/*
 * Converts the session's records to and from JSON through to_json and from_json overloads that
 * nlohmann::json finds by argument type, so a nested Fov4f goes through its own pair.
 */
#include "sdk/extensions/streaming/SessionRecords.h"

namespace dirudu {

// A missing key keeps the field's default; a key of the wrong kind is an error of the answer.
void to_json(nlohmann::json& json, const EnterRoomData& data) { json = {{"result", data.result}}; }
void from_json(const nlohmann::json& json, EnterRoomData& data) { data.result = json.value("result", false); }
void to_json(nlohmann::json& json, const ExitRoomData& data) { json = {{"Suc", data.Suc}}; }
void from_json(const nlohmann::json& json, ExitRoomData& data) { data.Suc = json.value("Suc", false); }
void to_json(nlohmann::json& json, const Fov4f& data) {
    json = {{"left", data.left}, {"right", data.right}, {"top", data.top}, {"bottom", data.bottom}};
}
void from_json(const nlohmann::json& json, Fov4f& data) {
    // The body {"left": 1} gives left 1 and the other three 0.
    data.left = json.value("left", 0.0);
    data.right = json.value("right", 0.0);
    data.top = json.value("top", 0.0);
    data.bottom = json.value("bottom", 0.0);
}
void to_json(nlohmann::json& json, const CameraParam& data) { json = {{"fov", data.fov}}; }
void from_json(const nlohmann::json& json, CameraParam& data) {
    // Without the key, or when the body is no object, data.fov keeps what the caller had in it.
    if (json.contains("fov")) json.at("fov").get_to(data.fov);
}

}  // namespace dirudu
