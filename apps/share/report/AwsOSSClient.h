#pragma once

#include <string>

#include "apps/share/report/IOSSClient.h"

namespace dirudu {

// The store of the other editions: AWS Signature Version 4 in its header form with an unsigned
// payload.
class AwsOSSClient : public IOSSClient {
public:
    std::string Authorization(const std::string& signature) const override;
    SignedPut Sign(const std::string& fileName, std::size_t size, std::time_t now) override;

    // The canonical request of the last Sign, its signed-header list and request time.
    const std::string& CanonicalRequest() const { return m_CanonicalRequest; }
    const std::string& SignedHeaders() const { return m_SignedHeaders; }
    const std::string& RequestTime() const { return m_Data; }
    std::string CredentialScope() const;

protected:
    const char* LogName() const override { return "AwsOSSClient"; }

private:
    std::string m_SignedHeaders;
    std::string m_Data;  // yyyyMMdd'T'HHmmss'Z'
    std::string m_ScopeDate;
    std::string m_CanonicalRequest;
};

}  // namespace dirudu
