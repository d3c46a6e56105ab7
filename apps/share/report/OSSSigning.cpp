#include "apps/share/report/OSSSigning.h"

#include <cstdio>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "intake/TextCodes.h"

namespace dirudu::oss {

namespace {

std::string Mac(const EVP_MD* digest, const std::string& key, const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(digest, key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &size);
    return std::string(reinterpret_cast<const char*>(out), size);
}

}  // namespace

std::string HmacSha1(const std::string& key, const std::string& text) { return Mac(EVP_sha1(), key, text); }
std::string HmacSha256(const std::string& key, const std::string& text) { return Mac(EVP_sha256(), key, text); }

std::string Sha256Hex(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), out, &size, EVP_sha256(), nullptr);
    return Hex(std::string(reinterpret_cast<const char*>(out), size));
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0xF]);
    }
    return out;
}

std::string Base64(const std::string& bytes) { return intake::Base64(bytes); }

std::string UriEscape(const std::string& path) { return intake::PercentEncode(path, "/"); }

std::string UtcFormat(std::time_t utc, const char* format) {
    std::tm parts{};
    gmtime_r(&utc, &parts);
    char text[64];
    const std::size_t size = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, size);
}

std::string Rfc1123(std::time_t utc) {
    // Day and month names in English whatever the locale.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts{};
    gmtime_r(&utc, &parts);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[parts.tm_wday], parts.tm_mday, months[parts.tm_mon],
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

}  // namespace dirudu::oss
