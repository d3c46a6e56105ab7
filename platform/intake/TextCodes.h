#pragma once
// Text put into the forms that requests and credentials carry: Base64 and percent-escaping.
#include <string>
#include <string_view>

namespace intake {

// Standard Base64 with "=" padding.
std::string Base64(std::string_view bytes);

// Every byte but the unreserved characters (letters, digits, "-", "_", ".", "~") and those in `keep`
// as "%XX" in upper-case hex.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace intake
