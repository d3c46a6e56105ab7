#pragma once

#include <optional>
#include <string>
#include <vector>

#include "phone/JavaValue.h"

namespace dirudu {

// Optional texts and text arrays cross the bridge as Java nulls when absent.
inline phone::JavaValue ToJava(const std::optional<std::string>& text)
{
    return text ? phone::JavaValue(*text) : phone::JavaValue(nullptr);
}

inline phone::JavaValue ToJava(const std::optional<std::vector<std::string>>& texts)
{
    return texts ? phone::JavaValue(*texts) : phone::JavaValue(nullptr);
}

} // namespace dirudu
