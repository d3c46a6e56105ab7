#include "framework/settings/NativeSettingInfo.h"

#include <array>
#include <string_view>

#include "foundation/text/StringUtility.h"

namespace dirudu {

bool NativeSettingInfo::IsSecret(const std::string& name) {
    static constexpr std::array<std::string_view, 8> kSecretRows = {
        "soundKey", "soundSecret", "imAppId", "email", "userId", "x_ZV_DeviceID", "YoutubeKey", "YoutubeChannelKey"};
    for (std::string_view secret : kSecretRows)
        if (secret == name) return true;
    return false;
}

std::string NativeSettingInfo::ToString() const { return StringUtility::Format("id = {0}, {1} = {2}", id, name, value); }

std::string NativeSettingInfo::ToLogString() const {
    if (!IsSecret(name)) return ToString();
    return StringUtility::Format("id = {0}, {1} = {2}", id, name, value.empty() ? "" : "<redacted>");
}

}  // namespace dirudu
