#pragma once
// The values of a script line, each read with its range checked before it is narrowed: converting
// 1e300 to an int or 1e39 to a float is undefined, and an infinite pose would reach the library's
// callers. A value that does not read throws std::runtime_error naming its field, so that the line is
// refused before anything of it is applied.
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace zvsim {

// The largest magnitude a script's float takes: far past any distance, angle, field or motion a
// script means, and far enough inside float range that the pose arithmetic cannot overflow.
inline constexpr float kMaxScriptFloat = 1e6f;

// A number from low to high (a fraction is cut to its whole part).
int ScriptInt(const nlohmann::json& value, const std::string& field, int low, int high);
// A finite number of at most kMaxScriptFloat either way.
float ScriptFloat(const nlohmann::json& value, const std::string& field);
// Three such numbers.
engine::Vector3 ScriptVector3(const nlohmann::json& value, const std::string& field);
// The line's "euler" (degrees) or "rotation" (x, y, z, w); the identity when it has neither.
engine::Quaternion ScriptRotation(const nlohmann::json& line);
// One of the names, or the number one of them stands for.
int ScriptNamedValue(const nlohmann::json& value, const std::string& field,
                     std::initializer_list<std::pair<const char*, int>> names);

}  // namespace zvsim
