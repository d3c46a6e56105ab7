/*
 * Keeps the ordered package names of one icon group, works out the title to show and converts the
 * group to and from JSON. Add enforces the size limit and refuses empty or repeated names, while
 * HasPackageName and Remove search the same list by exact name. The title lookup needs the proxy
 * set beforehand only for a group whose single member is a web page.
 */
#include "framework/applist/groups/AppInfoGroup.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

#include <nlohmann/json.hpp>

#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/uikit/LocalizedText.h"

namespace dirudu {

// Copying is defaulted, so a copied group keeps the identifier of its source.
AppInfoGroup::AppInfoGroup() : m_GroupID(GuidTo16String()) {}

std::string AppInfoGroup::GetDefaultLocalizationGroupName() { return LocalizedText::GetText("icon_group_default_name"); }

std::string AppInfoGroup::GetPreferredDisplayName(const std::string& titleStr) const {
    const std::string title = titleStr.empty() ? std::string(GROUP_RAW_NAME) : titleStr;
    if (title != GROUP_RAW_NAME) return title;
    // Without a proxy, or with two or more members, the localised default is used even if a member
    // is a web page.
    if (m_AppInfoProxy && appPackageNameList.size() == 1) {
        AppInfoProxy::Entry entry = m_AppInfoProxy->GetAppInfo(appPackageNameList.front(), false);
        if (entry && entry->appType() == APPType::WebView) return entry->category;
    }
    return GetDefaultLocalizationGroupName();
}

std::string AppInfoGroup::GuidTo16String() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    // The product of (byte + 1) over a random 16-byte identifier, wrapping, less the local time in ticks.
    std::uint64_t product = 1;
    // Two 64-bit words supply the 16 bytes. Adding 1 makes a zero byte multiply by 1 instead of
    // clearing the product.
    for (int i = 0; i < 2; ++i) {
        std::uint64_t word = random();
        for (int b = 0; b < 8; ++b) product *= ((word >> (8 * b)) & 0xFF) + 1;
    }
    // Ticks (100 ns) from 0001-01-01 to 1970-01-01, plus the local clock since then.
    constexpr std::uint64_t kEpochTicks = 621355968000000000ULL;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    // Nanoseconds divided by 100 are ticks, and the zone offset is in seconds: one hour east adds
    // 3600 * 10,000,000 = 36,000,000,000. A negative offset wraps as unsigned and so still
    // subtracts.
    const std::uint64_t ticks =
        kEpochTicks + static_cast<std::uint64_t>(sinceEpoch / 100) + static_cast<std::uint64_t>(local.tm_gmtoff) * 10000000ULL;
    const std::uint64_t value = product - ticks;
    // Sixteen hexadecimal digits and the terminator. There is no zero padding, so a small value
    // gives a shorter text.
    char text[17];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
    return text;
}

bool AppInfoGroup::HasPackageName(const std::string& packageName) const {
    if (packageName.empty()) return false;
    return std::find(appPackageNameList.begin(), appPackageNameList.end(), packageName) != appPackageNameList.end();
}

void AppInfoGroup::Add(const std::string& packageName, int index) {
    ZVLogger::Info(FormatArg("[AppInfoGroup] Add: packageName = " + packageName));
    // Tested before the duplicate check, so adding a present member to a group of twelve logs the
    // error too.
    if (IsFull()) {
        ZVLogger::Error(FormatArg("[AppInfoGroup]>>>Group size is already max!"));
        return;
    }
    if (packageName.empty() || HasPackageName(packageName)) return;
    // With three members, index 1 inserts before the second and index 7 is clamped to 3, which
    // appends. The sign is tested first because a negative index would become a huge unsigned
    // number.
    if (index >= 0 && !appPackageNameList.empty()) {
        // Clamped to the count, so dropping at the last cell appends instead of landing before it.
        const auto at = std::min<std::size_t>(static_cast<std::size_t>(index), appPackageNameList.size());
        appPackageNameList.insert(appPackageNameList.begin() + static_cast<std::ptrdiff_t>(at), packageName);
    } else {
        appPackageNameList.push_back(packageName);
    }
}

void AppInfoGroup::Remove(const std::string& packageName) {
    if (packageName.empty()) return;
    auto it = std::find(appPackageNameList.begin(), appPackageNameList.end(), packageName);
    if (it != appPackageNameList.end()) appPackageNameList.erase(it);
}

std::string AppInfoGroup::ToString() const {
    std::string list;
    for (const auto& name : appPackageNameList) list += name + " ";
    return "[groupName:" + groupName + " list:[" + list + "]]";
}

void to_json(nlohmann::json& j, const AppInfoGroup& group) {
    j = nlohmann::json{{"groupName", group.groupName}, {"appPackageNameList", group.appPackageNameList}};
}

// This JSON type keeps insertion order, so groupName is written first; the plain type above sorts
// its keys and puts appPackageNameList first.
void to_json(nlohmann::ordered_json& j, const AppInfoGroup& group) {
    j = nlohmann::ordered_json{{"groupName", group.groupName}, {"appPackageNameList", group.appPackageNameList}};
}

// A missing field takes its default, but a field of the wrong type throws. The identifier is left
// as the constructor made it.
void from_json(const nlohmann::json& j, AppInfoGroup& group) {
    group.groupName = j.value("groupName", std::string(AppInfoGroup::GROUP_RAW_NAME));
    group.appPackageNameList = j.value("appPackageNameList", std::vector<std::string>{});
}

}  // namespace dirudu
