#pragma once

#include <string>
#include <string_view>

namespace dirudu {

class EncryptionUtility {
public:
    // The MD5 digest of the text's bytes (UTF-8) as 32 lower-case hexadecimal digits.
    static std::string GetMd5(std::string_view text);
};

}  // namespace dirudu
