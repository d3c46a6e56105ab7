#pragma once

#include <string>
#include <string_view>

namespace dirudu {

// First-letter case helpers; default column and table names are derived with them.
class StringExtensions {
public:
    // The first character lower-cased (upper-cased), the rest unchanged.
    // An empty input throws std::invalid_argument("input cannot be empty").
    static std::string FirstCharToLower(std::string_view input);
    static std::string FirstCharToUpper(std::string_view input);
};

} // namespace dirudu
