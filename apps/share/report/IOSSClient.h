#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// One signed PUT of an object to a store, made from a temporary credential.
class IOSSClient {
public:
    // Whether the store took the object, and its key (upload path + "/" + file name).
    using UploadCallback = std::function<void(bool stored, const std::string& key)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // A request ready to send: its address and headers, Authorization last.
    struct SignedPut {
        std::string url;
        Headers headers;
        std::string stringToSign;
    };

    virtual ~IOSSClient() = default;

    std::string accessKeyId;
    std::string accessKeySecret;
    std::string securityToken;
    std::string region;
    std::string bucket;
    std::string endpoint;
    std::string uploadPath;

    // Sends the object; `done` (may be empty) hears the reply on the main thread. Secrets and the
    // token are never logged.
    void UploadFile(const std::string& fileName, std::string data, UploadCallback done = {});
    virtual std::string Authorization(const std::string& signature) const = 0;
    // The request for `size` bytes of `fileName` at `now` (UTC seconds).
    virtual SignedPut Sign(const std::string& fileName, std::size_t size, std::time_t now) = 0;

protected:
    virtual const char* LogName() const = 0;
};

}  // namespace dirudu
