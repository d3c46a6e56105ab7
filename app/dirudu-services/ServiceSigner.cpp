/*
 * Makes and checks tokens without keeping a record of them. Sign and Verify share Mac: a check
 * computes the signature anew from the caller's fields and the expiry read from the token.
 */
#include "app/dirudu-services/ServiceSigner.h"

#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

#include "intake/Digests.h"

namespace dirudu {
namespace {

// Compares without stopping at the first difference, so timing tells nothing of the token.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

ServiceSigner::ServiceSigner(std::string secret) : m_Secret(std::move(secret)) {}

std::string ServiceSigner::Mac(const std::vector<std::string>& fields, std::int64_t expireAt) const {
    // Each field is prefixed with its length, so no two field lists sign the same text.
    std::string text;
    // {"ab", "c"} with expiry 90 becomes "2:ab1:c90", while {"a", "bc"} becomes "1:a2:bc90".
    for (const std::string& field : fields) {
        text += std::to_string(field.size());
        text += ':';
        text += field;
    }
    text += std::to_string(expireAt);
    return intake::Hex(intake::HmacSha256(m_Secret, text));
}

std::string ServiceSigner::Sign(const std::vector<std::string>& fields, std::int64_t expireAt) const {
    return std::to_string(expireAt) + "." + Mac(fields, expireAt);
}

ServiceSigner::Check ServiceSigner::Verify(std::string_view token, const std::vector<std::string>& fields,
                                           std::int64_t now, std::int64_t* expireAt) const {
    const auto dot = token.find('.');
    if (dot == std::string_view::npos || dot == 0) return Check::Invalid;
    std::int64_t expiry = 0;
    const auto parsed = std::from_chars(token.data(), token.data() + dot, expiry);
    // The number must reach up to the dot: "12x." stops at x and is invalid, as is a value beyond
    // 64 bits.
    if (parsed.ec != std::errc() || parsed.ptr != token.data() + dot) return Check::Invalid;
    if (!SameText(token.substr(dot + 1), Mac(fields, expiry))) return Check::Invalid;
    // Set only once the signature has matched, for an expired token too.
    if (expireAt) *expireAt = expiry;
    // With expiry 100 a token is valid at 99 and expired at 100.
    return now >= expiry ? Check::Expired : Check::Valid;
}

std::string ServiceSigner::RandomSecret() {
    unsigned char bytes[32];
    // RAND_bytes answers 1 on success; otherwise there is no secret at all.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the services' secret");
    return intake::Hex(bytes, sizeof bytes);
}

}  // namespace dirudu
