#pragma once

#include <optional>
#include <string>

namespace dirudu {

// A person this user recently shared with, as the invite panel offers them again. Missing values
// are kept as missing (null in the file).
struct RecentUserData {
    std::optional<std::string> email;
    std::optional<std::string> nickName;
    std::optional<std::string> userId;

    bool operator==(const RecentUserData&) const = default;
};

}  // namespace dirudu
