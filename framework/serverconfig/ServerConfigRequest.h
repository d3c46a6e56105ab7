#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dirudu {

// What the requests for the maker's configurations (the application list's and the home frame's)
// share: query encoding, the fingerprint of the settings a request was made with, its day, and
// the reading of a cached answer. Main thread.
class ServerConfigRequest {
public:
    // RFC 3986 unreserved characters stay; every other byte becomes %XX.
    static std::string EncodeQueryValue(const std::string& value);
    // The attached glasses' type number; 0 (logged under the tag) when no device answers.
    static int DeviceTypeNumber(const std::string& logTag);
    // Lower-case MD5 of the domain, the device type number, the version code, the operator code,
    // the operator country and the SIM country, joined without separators.
    static std::string PackedRequestParams(int deviceTypeNumber);
    // Today in the locale's short date form.
    static std::string RequestTime();
    // The cached answer's text; nothing when the file does not exist or cannot be read.
    static std::optional<std::string> ReadCache(const std::string& path);
    // Appends every non-empty name not yet there to the application list's ignore list (logged
    // under the tag); nothing is taken off it during a run.
    static void AddToBlacklist(const std::vector<std::string>& blacklist, const std::string& logTag);
    // Deletes the file when it exists; failures are ignored.
    static void RemoveCache(const std::string& path);
};

}  // namespace dirudu
