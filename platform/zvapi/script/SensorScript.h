#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zvsim {

class Simulator;

// The script's sensor commands: {"glasses":"gray_camera","exposure":8000,"gain":16} and
// {"glasses":"magnetic","field":[0,-42,21]} (microtesla, engine world frame). False for another
// command; a malformed one throws std::runtime_error.
bool ApplySensorCommand(Simulator& simulator, const std::string& command, const nlohmann::json& line);

}  // namespace zvsim
