#pragma once

#include <string>

namespace dirudu {

// Where report screenshots are stored: the credential route of the maker's server, the two
// stores' addresses (settings) and the bucket and upload path of the latest credential.
class ZVOSSConfig {
public:
    static constexpr const char* Api_Credential_Suffix = "/api/cloud-resource/v1/rest/obtain/tem/credential?code=Korvi_Report";

    static std::string Aliyun_OSS_Host();
    static std::string Aws_OSS_Host();
    static std::string Credential_Host();

    static std::string BucketName;
    static std::string UploadPath;
};

}  // namespace dirudu
