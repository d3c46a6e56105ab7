#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dirudu {

// Small network helpers of the streaming extensions.
class NetworkUtils {
public:
    // The first IPv4 address that name resolution gives for this machine's own host name, as
    // dotted text; none when the entry holds no IPv4 address.
    static std::optional<std::string> GetLocalIPv4();
    static std::string Byte2String(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> String2Byte(const std::string& text);
};

}  // namespace dirudu
