#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace dirudu {

class ServicesServer;
struct ServiceRequest;
struct ServiceResponse;

// The maker's temporary storage credentials and the object store they open, on loopback.
//
// GET kCredentialPath?code=Korvi_Report, "Authorization" the account's token itself, answers a
// {code, msg, data, success} envelope whose data holds an access key id, its secret, a security
// token, the region, bucket, endpoint and upload path; they expire after kCredentialSeconds.
//
// Objects are PUT to (and read back with GET from) kUploadPath + "/" + a file name, signed with an
// issued credential in either of the two stores' header forms: "OSS id:Base64(HMAC-SHA1)" over the
// header-signature string, or AWS Signature Version 4 ("AWS4-HMAC-SHA256", unsigned payload). An
// unknown key, an expired or missing security token, a bad signature, an unsigned "x-amz-" header
// or an ACL other than "private" answer 403. Objects are private: only a request signed with a
// credential of the account that put one reads or replaces it (any other answers 403; an object
// whose owner is not known is nobody's to read).
// A body may reach kMaxObjectBytes (the services' other routes keep their own limit). With a store
// folder objects are files under it (storage/<bucket>/<upload path>/<name>), their owners' account
// ids in owners/<bucket>/<upload path>/<name>, else in memory.
class ObjectStorageRoute {
public:
    static constexpr const char* kCredentialPath = "/api/cloud-resource/v1/rest/obtain/tem/credential";
    static constexpr const char* kCredentialCode = "Korvi_Report";
    static constexpr const char* kBucket = "zelvo-resource-cn";
    static constexpr const char* kUploadPath = "/dirudu-test/korvi/report";
    static constexpr const char* kRegion = "dirudu-loopback-1";
    static constexpr const char* kEndpoint = "storage.dirudu.example";
    static constexpr std::int64_t kCredentialSeconds = 15 * 60;
    static constexpr std::size_t kMaxObjectBytes = 16 * 1024 * 1024;

    using Clock = std::function<std::int64_t()>;  // seconds since the epoch

    struct Credential {
        std::string AccessKeyId;
        std::string Secret;
        std::string SecurityToken;
        std::string UserId;
        std::int64_t ExpireAt = 0;
    };

    explicit ObjectStorageRoute(std::string storeFolder = {}, Clock clock = {});
    // Adds the credential route and the storage routes; the server keeps this route alive.
    static std::shared_ptr<ObjectStorageRoute> Add(ServicesServer& server, std::string storeFolder = {}, Clock clock = {});

    // A stored object's bytes, or nothing.
    std::optional<std::string> Object(const std::string& name) const;
    // The account that put a stored object, or nothing when that is not known.
    std::optional<std::string> Owner(const std::string& name) const;
    std::size_t ObjectCount() const;

    void IssueCredential(const ServiceRequest& request, ServiceResponse& response);
    void Put(const ServiceRequest& request, ServiceResponse& response);
    void Get(const ServiceRequest& request, ServiceResponse& response) const;

private:
    // Why the request's signature does not hold, or "" when it does; then `signer` is the account the
    // credential was issued to.
    std::string Refusal(const ServiceRequest& request, std::string* signer = nullptr) const;
    std::string FileOf(const std::string& name) const;
    std::string OwnerFileOf(const std::string& name) const;
    std::optional<std::string> OwnerLocked(const std::string& name) const;

    struct Stored {
        std::string Owner;
        std::string Bytes;
    };

    std::string m_Folder;
    Clock m_Clock;
    mutable std::mutex m_Mutex;
    std::map<std::string, Credential> m_Credentials;  // by access key id
    std::map<std::string, Stored> m_Memory;           // without a folder
};

}  // namespace dirudu
