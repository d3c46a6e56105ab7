#pragma once

#include <string>
#include <string_view>

namespace dirudu {

class CryptoUtility {
public:
    // The MD5 digest of the text's ASCII bytes as 32 upper-case hexadecimal digits. Each
    // character outside ASCII counts as "?" (one per UTF-16 unit, as the phone's strings hold them).
    static std::string CreateMD5(std::string_view input);
};

}  // namespace dirudu
