#pragma once

#include <string>
#include <string_view>

namespace dirudu {

// The value with every byte but the unreserved ones (A-Z a-z 0-9 - _ . ~) and those in `kept`
// written as %XX in upper-case hex, as URL queries and request signatures want it.
std::string PercentEncode(std::string_view value, std::string_view kept = {});

}  // namespace dirudu
