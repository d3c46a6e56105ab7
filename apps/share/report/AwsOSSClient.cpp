/*
 * Signs one object PUT with a key derived from the secret, date, region and service. Sign stores
 * the request time, scope date and signed-header list in members that CredentialScope and
 * Authorization read, so those two are meaningful only once Sign has set them. A further Sign
 * overwrites them.
 */
#include "apps/share/report/AwsOSSClient.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "apps/share/report/OSSSigning.h"
#include "apps/share/report/ZVOSSConfig.h"
#include "intake/AsciiCase.h"

namespace dirudu {

std::string AwsOSSClient::CredentialScope() const { return m_ScopeDate + "/" + region + "/s3/aws4_request"; }

std::string AwsOSSClient::Authorization(const std::string& signature) const {
    return "AWS4-HMAC-SHA256 Credential=" + accessKeyId + "/" + CredentialScope() + ", SignedHeaders=" + m_SignedHeaders +
           ", Signature=" + signature;
}

IOSSClient::SignedPut AwsOSSClient::Sign(const std::string& fileName, std::size_t size, std::time_t now) {
    // One reading of the clock for both texts, so the scope's date is the request's also at midnight.
    m_Data = oss::UtcFormat(now, "%Y%m%dT%H%M%SZ");
    // "20270101T080000Z" gives the scope date "20270101".
    m_ScopeDate = m_Data.substr(0, 8);
    const std::string key = uploadPath + "/" + fileName;
    const std::string canonicalUri = oss::UriEscape(key);
    SignedPut put;
    put.url = ZVOSSConfig::Aws_OSS_Host() + canonicalUri;
    put.headers = {{"Content-Type", "application/octet-stream"},
                   {"Content-Length", std::to_string(size)},
                   {"Host", bucket + "." + endpoint},
                   {"X-Amz-Date", m_Data},
                   {"X-Amz-Security-Token", securityToken},
                   {"x-amz-content-sha256", "UNSIGNED-PAYLOAD"},
                   // Pictures of the wearer's view are nobody else's to read.
                   {"x-amz-acl", "private"}};
    // Names are lower-cased before sorting, and one loop builds both the canonical headers and the
    // signed-header list, so the two name the same headers in the same order.
    std::map<std::string, std::string> lowered;
    for (const auto& [name, value] : put.headers) lowered[intake::ToLowerAscii(name)] = value;
    std::string canonicalHeaders;
    m_SignedHeaders.clear();
    for (const auto& [name, value] : lowered) {
        canonicalHeaders += name + ":" + value + "\n";
        m_SignedHeaders += (m_SignedHeaders.empty() ? "" : ";") + name;
    }
    // The empty line after the path is the absent query string. Header lines already end in a
    // newline, so the extra one leaves the blank line that closes the header block.
    m_CanonicalRequest = "PUT\n" + canonicalUri + "\n\n" + canonicalHeaders + "\n" + m_SignedHeaders + "\nUNSIGNED-PAYLOAD";
    put.stringToSign = "AWS4-HMAC-SHA256\n" + m_Data + "\n" + CredentialScope() + "\n" + oss::Sha256Hex(m_CanonicalRequest);
    // The raw digest of one step, not its hex text, is the key of the next; the order must match
    // the parts of CredentialScope.
    std::string signingKey = oss::HmacSha256("AWS4" + accessKeySecret, m_ScopeDate);
    signingKey = oss::HmacSha256(signingKey, region);
    signingKey = oss::HmacSha256(signingKey, "s3");
    signingKey = oss::HmacSha256(signingKey, "aws4_request");
    put.headers.emplace_back("Authorization", Authorization(oss::Hex(oss::HmacSha256(signingKey, put.stringToSign))));
    return put;
}

}  // namespace dirudu
