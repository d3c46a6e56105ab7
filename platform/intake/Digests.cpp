/*
 * Computes HMACs and SHA-256 through one-shot libcrypto calls and writes bytes as hex. The digests
 * come back as raw bytes in a std::string, zero bytes included, so they need Hex before being used
 * as text. A failing libcrypto call throws std::runtime_error.
 */
#include "intake/Digests.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace intake {

namespace {

std::string Mac(const EVP_MD* digest, std::string_view key, std::string_view text) {
    // Room for the largest digest; size then receives the real length, 20 bytes for SHA-1 and 32
    // for SHA-256.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(digest, key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
              out, &size))
        throw std::runtime_error("HMAC failed");
    return std::string(reinterpret_cast<const char*>(out), size);
}

}  // namespace

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i) {
        // High four bits first: 0xAF gives 'a', then 'f'.
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0xF]);
    }
    return out;
}

// Reading the bytes as unsigned keeps values above 127 from turning into negative indexes.
std::string Hex(std::string_view bytes) { return Hex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()); }

std::string HmacSha1(std::string_view key, std::string_view text) { return Mac(EVP_sha1(), key, text); }

std::string HmacSha256(std::string_view key, std::string_view text) { return Mac(EVP_sha256(), key, text); }

std::string Sha256(std::string_view text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 failed");
    return std::string(reinterpret_cast<const char*>(out), size);
}

std::string Sha256Hex(std::string_view text) { return Hex(Sha256(text)); }

}  // namespace intake
