#pragma once
// The digests that credentials and request signatures are made of (libcrypto), and their hex form.
#include <cstddef>
#include <string>
#include <string_view>

namespace intake {

// Two lower-case hex digits a byte.
std::string Hex(std::string_view bytes);
std::string Hex(const unsigned char* bytes, std::size_t size);

// The raw MAC bytes.
std::string HmacSha1(std::string_view key, std::string_view text);
std::string HmacSha256(std::string_view key, std::string_view text);

std::string Sha256(std::string_view text);
std::string Sha256Hex(std::string_view text);

}  // namespace intake
