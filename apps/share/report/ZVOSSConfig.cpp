#include "apps/share/report/ZVOSSConfig.h"

#include "framework/settings/SharedSettings.h"

namespace dirudu {

std::string ZVOSSConfig::BucketName = "zelvo-resource-cn";
std::string ZVOSSConfig::UploadPath = "/dirudu-test/korvi/report";

std::string ZVOSSConfig::Aliyun_OSS_Host() { return SharedSettings::AliyunOSSHost(); }
std::string ZVOSSConfig::Aws_OSS_Host() { return SharedSettings::AwsOSSHost(); }
std::string ZVOSSConfig::Credential_Host() { return SharedSettings::Domain(); }

}  // namespace dirudu
