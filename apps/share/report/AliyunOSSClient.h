#pragma once

#include "apps/share/report/IOSSClient.h"

namespace dirudu {

// The mainland store: the "OSS " header signature, Base64 of HMAC-SHA1 over the verb, the
// content md5 and type, the date, the "x-oss-" headers and the resource.
class AliyunOSSClient : public IOSSClient {
public:
    std::string Authorization(const std::string& signature) const override { return "OSS " + accessKeyId + ":" + signature; }
    SignedPut Sign(const std::string& fileName, std::size_t size, std::time_t now) override;

    // The store's string to sign of a PUT with these headers and resource.
    static std::string StringToSign(const Headers& headers, const std::string& resource);

protected:
    const char* LogName() const override { return "AliyunOSSClient"; }
};

}  // namespace dirudu
