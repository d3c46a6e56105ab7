#pragma once

#include <ctime>
#include <string>

#include "intake/Digests.h"
#include "intake/TextCodes.h"

namespace dirudu::oss {

// The digests and encodings both stores' signatures are made of.
using intake::Base64;
using intake::Hex;
using intake::HmacSha1;
using intake::HmacSha256;
using intake::Sha256Hex;
// Unreserved characters and "/" stay; every other byte becomes %XX.
std::string UriEscape(const std::string& path);
// "Fri, 01 Jan 2027 08:00:00 GMT".
std::string Rfc1123(std::time_t utc);
// strftime of the UTC time.
std::string UtcFormat(std::time_t utc, const char* format);

}  // namespace dirudu::oss
