/*
 * Signs one object PUT for the store that takes an HMAC-SHA1 header signature. Sign builds the
 * address and headers, has StringToSign reduce them to the signed text, and appends Authorization
 * last, so that header is not part of what it signs.
 */
#include "apps/share/report/AliyunOSSClient.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "apps/share/report/OSSSigning.h"
#include "apps/share/report/ZVOSSConfig.h"
#include "intake/AsciiCase.h"

namespace dirudu {

std::string AliyunOSSClient::StringToSign(const Headers& headers, const std::string& resource) {
    // Ordinal order of the lower-cased names; content-type and content-md5 always take a line.
    std::map<std::string, std::string> signedHeaders{{"content-md5", ""}, {"content-type", ""}};
    for (const auto& [name, value] : headers) {
        const std::string lower = intake::ToLowerAscii(name);
        if (lower == "content-type" || lower == "content-md5" || lower == "date" || lower.starts_with("x-oss-"))
            signedHeaders[lower] = value;
    }
    std::string text = "PUT\n";
    // The map's order puts content-md5, content-type and date before the x-oss- names. Those three
    // give only their value, the rest name:value, so an empty md5 leaves a blank second line.
    for (const auto& [name, value] : signedHeaders) text += (name.starts_with("x-oss-") ? name + ":" + value : value) + "\n";
    return text + resource;
}

IOSSClient::SignedPut AliyunOSSClient::Sign(const std::string& fileName, std::size_t size, std::time_t now) {
    const std::string key = uploadPath + "/" + fileName;
    SignedPut put;
    put.url = ZVOSSConfig::Aliyun_OSS_Host() + oss::UriEscape(key);
    put.headers = {{"Content-Length", std::to_string(size)},
                   {"Content-Type", "application/octet-stream"},
                   {"Host", bucket + "." + endpoint},
                   {"Date", oss::Rfc1123(now)},
                   // Pictures of the wearer's view are nobody else's to read.
                   {"x-oss-acl", "private"},
                   {"x-oss-security-token", securityToken}};
    // The key is unescaped here and joined to the bucket without a separator: bucket "b",
    // uploadPath "/u" and file "f.png" give "/b/u/f.png", so uploadPath has to begin with a slash.
    put.stringToSign = StringToSign(put.headers, "/" + bucket + key);
    put.headers.emplace_back("Authorization", Authorization(oss::Base64(oss::HmacSha1(accessKeySecret, put.stringToSign))));
    return put;
}

}  // namespace dirudu
