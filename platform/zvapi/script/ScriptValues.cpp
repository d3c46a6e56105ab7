/*
 * Reads numbers, vectors, rotations and named values out of script JSON, checking each as a double
 * before it is narrowed. The readers build on one another, down to NumberOf, and a value that
 * doesn't fit leaves through Refuse as an exception that names the field.
 */
#include "zvapi/script/ScriptValues.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zvsim {

namespace {

// Never returns, so the callers go on as if their check had passed, and ScriptNamedValue can end
// without a return.
[[noreturn]] void Refuse(const std::string& field, const std::string& why) {
    throw std::runtime_error("\"" + field + "\" " + why);
}

// The number as a double: every JSON number converts to one without loss of range.
double NumberOf(const nlohmann::json& value, const std::string& field) {
    if (!value.is_number()) Refuse(field, "is not a number");
    return value.get<double>();
}

}  // namespace

int ScriptInt(const nlohmann::json& value, const std::string& field, int low, int high) {
    const double number = NumberOf(value, field);
    // The upper bound is high + 1, exclusive, so that a fraction can be cut: 0..2 takes 2.9 as 2
    // and refuses 3. The sum is done in double, where the largest int plus 1 doesn't overflow. NaN
    // fails both comparisons and is refused.
    if (!(number >= low && number < static_cast<double>(high) + 1))
        Refuse(field, "is out of range " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<int>(number);
}

float ScriptFloat(const nlohmann::json& value, const std::string& field) {
    const double number = NumberOf(value, field);
    // Written as a negated test so that NaN is refused too.
    if (!(std::fabs(number) <= kMaxScriptFloat)) Refuse(field, "is out of range");
    return static_cast<float>(number);
}

engine::Vector3 ScriptVector3(const nlohmann::json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 3) Refuse(field, "is not three numbers");
    return {ScriptFloat(value[0], field), ScriptFloat(value[1], field), ScriptFloat(value[2], field)};
}

engine::Quaternion ScriptRotation(const nlohmann::json& line) {
    // When a line has both fields, "euler" wins and "rotation" isn't read.
    if (line.contains("euler")) return engine::Quaternion::Euler(ScriptVector3(line.at("euler"), "euler"));
    if (line.contains("rotation")) {
        const nlohmann::json& r = line.at("rotation");
        if (!r.is_array() || r.size() != 4) Refuse("rotation", "is not x, y, z, w");
        // Scripts needn't give unit length: 0, 0, 0, 2 reads as the identity.
        return engine::Quaternion::Normalize({ScriptFloat(r[0], "rotation"), ScriptFloat(r[1], "rotation"),
                                              ScriptFloat(r[2], "rotation"), ScriptFloat(r[3], "rotation")});
    }
    return engine::Quaternion::identity;
}

int ScriptNamedValue(const nlohmann::json& value, const std::string& field,
                     std::initializer_list<std::pair<const char*, int>> names) {
    std::string known;
    for (const auto& [text, number] : names) {
        // Names must match exactly; numbers compare as doubles, so 2.0 matches 2 and 2.5 matches
        // nothing.
        if (value.is_string() ? value.get_ref<const std::string&>() == text
                              : value.is_number() && value.get<double>() == number)
            return number;
        known += (known.empty() ? "" : ", ") + std::string(text);
    }
    Refuse(field, "is none of " + known);
}

}  // namespace zvsim
