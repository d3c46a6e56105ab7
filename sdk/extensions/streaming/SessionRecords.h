#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "sdk/extensions/compositor/Fov4f.h"

namespace dirudu {

// The JSON bodies of the streaming session's answers, keyed by their field names on the wire.

// The answer to joining the server's room.
struct EnterRoomData {
    bool result = false;
};

// The answer to leaving it.
struct ExitRoomData {
    bool Suc = false;
};

// The tangents of the observer camera's field of view.
struct CameraParam {
    Fov4f fov;
};

void to_json(nlohmann::json& json, const EnterRoomData& data);
void from_json(const nlohmann::json& json, EnterRoomData& data);
void to_json(nlohmann::json& json, const ExitRoomData& data);
void from_json(const nlohmann::json& json, ExitRoomData& data);
void to_json(nlohmann::json& json, const Fov4f& data);
void from_json(const nlohmann::json& json, Fov4f& data);
void to_json(nlohmann::json& json, const CameraParam& data);
void from_json(const nlohmann::json& json, CameraParam& data);

}  // namespace dirudu
