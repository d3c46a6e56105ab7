#pragma once

#include <ctime>
#include <string>

namespace dirudu::oss {

// The digests and encodings both stores' signatures are made of (libcrypto).
std::string HmacSha1(const std::string& key, const std::string& text);
std::string HmacSha256(const std::string& key, const std::string& text);
std::string Sha256Hex(const std::string& text);
std::string Hex(const std::string& bytes);
std::string Base64(const std::string& bytes);
// Unreserved characters and "/" stay; every other byte becomes %XX.
std::string UriEscape(const std::string& path);
// "Fri, 01 Jan 2027 08:00:00 GMT".
std::string Rfc1123(std::time_t utc);
// strftime of the UTC time.
std::string UtcFormat(std::time_t utc, const char* format);

}  // namespace dirudu::oss
