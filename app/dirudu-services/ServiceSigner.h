#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dirudu {

// Issues and checks the services' tokens: "<expireAt>.<hex HMAC-SHA256>" over the signed fields and
// the expiry (seconds), keyed with the services' secret. The fields say what the token is for (a
// purpose, an application id, a user, a channel); a token checks only against the same fields.
class ServiceSigner {
public:
    explicit ServiceSigner(std::string secret);

    std::string Sign(const std::vector<std::string>& fields, std::int64_t expireAt) const;

    enum class Check { Valid, Invalid, Expired };
    // Invalid for a token not made with these fields or this secret; Expired when it was, but
    // `now` has reached its expiry. `expireAt`, when given, receives the expiry of a well-formed token.
    Check Verify(std::string_view token, const std::vector<std::string>& fields, std::int64_t now,
                 std::int64_t* expireAt = nullptr) const;

    // A secret of 32 random bytes in hex, for services started without one.
    static std::string RandomSecret();

private:
    std::string Mac(const std::vector<std::string>& fields, std::int64_t expireAt) const;

    std::string m_Secret;
};

}  // namespace dirudu
