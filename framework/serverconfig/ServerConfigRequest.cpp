/*
 * Supplies the steps around a configuration request that need no state of their own: encoding
 * query values, fingerprinting the settings, and reading or deleting a cached answer. The caller
 * obtains the device number first and passes it into the fingerprint. The blacklist step writes
 * into AppInfoProxy::IgnoredAppList, which lives outside this class.
 */
#include "framework/serverconfig/ServerConfigRequest.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/files/FileUtility.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/settings/SharedSettings.h"
#include "framework/time/DateTime.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {

std::string ServerConfigRequest::EncodeQueryValue(const std::string& value) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes matter here: a negative char would be invalid for isalnum and would index
    // kHex out of range. Byte 0xE4 splits into 14 and 4 and becomes %E4; a space, 0x20, becomes
    // %20.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

int ServerConfigRequest::DeviceTypeNumber(const std::string& logTag) {
    try {
        std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
        // Thrown only to reach the handler below, so a missing subsystem is logged and yields 0
        // just like a failing call.
        if (!device) throw std::runtime_error("Device is not available.");
        return static_cast<int>(device->GetDeviceType());
    } catch (const std::exception& error) {
        ZVLogger::Error(logTag + " GetDeviceType failed! Error = " + error.what());
        return 0;
    }
}

std::string ServerConfigRequest::PackedRequestParams(int deviceTypeNumber) {
    // The order of the parts belongs to the fingerprint: reordering them or adding a separator
    // changes the digest, and one stored earlier would no longer match for the same settings.
    const std::string packed = SharedSettings::Domain() + std::to_string(deviceTypeNumber) + SharedSettings::VersionCode() +
                               SharedSettings::OperatorCode() + SharedSettings::OperatorCountry() +
                               SharedSettings::SimCountryIso();
    return EncryptionUtility::GetMd5(packed);
}

std::string ServerConfigRequest::RequestTime() { return DateTime::Now().ToString("d"); }

std::optional<std::string> ServerConfigRequest::ReadCache(const std::string& path) {
    std::error_code error;
    // With the error code overload a failing check returns false instead of throwing, so it counts
    // as no cache.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    return FileUtility::ReadFile(path);
}

void ServerConfigRequest::AddToBlacklist(const std::vector<std::string>& blacklist, const std::string& logTag) {
    std::vector<std::string>& ignored = AppInfoProxy::IgnoredAppList;
    for (std::size_t i = 0; i < blacklist.size(); ++i) {
        const std::string& name = blacklist[i];
        // The search covers names appended earlier in this loop, so a repeated name is added once.
        // The logged index is the position in the given list: for "a", "", "a", "b" and an empty
        // ignore list it shows 0 and 3.
        if (name.empty() || std::find(ignored.begin(), ignored.end(), name) != ignored.end()) continue;
        ignored.push_back(name);
        ZVLogger::Info(logTag + " add to blacklist: index = {0}, packageName = {1}", static_cast<int>(i), name);
    }
}

void ServerConfigRequest::RemoveCache(const std::string& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) std::filesystem::remove(path, error);
}

}  // namespace dirudu
