#include "sdk/core/config/ZVSdkSettings.h"

#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "sdk/core/ZVDebugger.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::string& Password() {
    static std::string password;
    return password;
}

}  // namespace

bool ZVSdkSettings::IsGuidForm(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool ZVSdkSettings::Load(const std::filesystem::path& file) {
    SetTrackingImageArchivePassword("");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) > 65536) {
        ZVDebugger::Error("[ZVSdkSettings] No settings file at " + file.string());
        return false;
    }
    const nlohmann::json settings = intake::TryParseJson(intake::ReadRegularFile(file).text);
    if (!settings.is_object() || !settings.contains("trackingImageArchivePassword") ||
        !settings.at("trackingImageArchivePassword").is_string()) {
        ZVDebugger::Error("[ZVSdkSettings] The settings file " + file.string() + " holds no archive password.");
        return false;
    }
    std::string password = settings.at("trackingImageArchivePassword").get<std::string>();
    if (!IsGuidForm(password)) {
        ZVDebugger::Error("[ZVSdkSettings] The archive password of " + file.string() + " is not in the GUID form.");
        return false;
    }
    SetTrackingImageArchivePassword(std::move(password));
    return true;
}

std::string ZVSdkSettings::TrackingImageArchivePassword() {
    std::lock_guard lock(Lock());
    return Password();
}

void ZVSdkSettings::SetTrackingImageArchivePassword(std::string password) {
    std::lock_guard lock(Lock());
    Password() = std::move(password);
}

}  // namespace dirudu
