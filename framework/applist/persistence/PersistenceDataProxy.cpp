/*
 * Maps the home's records to fixed keys in DataPersistence and adds the rules for stored web
 * pages. Most typed reads go through one helper that turns a missing or unreadable record into an
 * empty optional, from which each getter picks its own fallback. The web page methods read the
 * whole list, change it in memory and write it back whole. The last three methods store nothing
 * and ask the input and icon classes for the current state.
 */
#include "framework/applist/persistence/PersistenceDataProxy.h"

#include <nlohmann/json.hpp>

#include "framework/applist/AppInfo.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfoPersistent.h"
#include "framework/input/PointerInput.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/AppSettings.h"
#include "framework/applist/AppIcons.h"

namespace dirudu {
namespace {

// A record damaged by hand or written by another version must not stop the home from starting:
// it reads as missing, and its stored text stays until the next write replaces it.
template <class T>
std::optional<T> ReadRecord(const char* key) {
    // Keeps a record that was not stored apart from a damaged one: this path returns without
    // logging an error.
    if (!DataPersistence::Haskey(key)) return std::nullopt;
    try {
        return DataPersistence::Get<T>(key, T{});
    } catch (const std::exception&) {
        // The text itself stays out of the log: records hold browsing and request histories.
        ZVLogger::Error("[PersistenceDataProxy] The stored {0} does not read as its record; it counts as missing", key);
        return std::nullopt;
    }
}

// A missing or damaged record gives an empty list, so the next InsertWebView then writes a list
// holding just the new page.
std::vector<AppInfoPersistent> ReadWebViews() {
    using Records = std::vector<AppInfoPersistent>;
    return ReadRecord<Records>(PersistenceDataProxy::k_db_name_webview).value_or(Records{});
}

}  // namespace

std::string PersistenceDataProxy::GetOpeningVideo() { return AppSettings::OpeningVideoPath(); }

// An empty optional means that the key is absent, which differs from a stored empty path.
std::optional<std::string> PersistenceDataProxy::GetShutdownVideo() {
    if (!DataPersistence::Haskey(SHUTDOWN_VIDEO_KEY)) return std::nullopt;
    return DataPersistence::Get<std::string>(SHUTDOWN_VIDEO_KEY, std::string());
}

std::optional<AppIconGroupsData> PersistenceDataProxy::GetIconGroupsData() {
    return ReadRecord<AppIconGroupsData>(ICON_GROUPS_DATA_KEY);
}
void PersistenceDataProxy::SetIconGroupsData(const AppIconGroupsData& data) { DataPersistence::Set(ICON_GROUPS_DATA_KEY, data); }
void PersistenceDataProxy::ClearIconGroupsData() { DataPersistence::Delete(ICON_GROUPS_DATA_KEY); }

UserStoragedAppsData PersistenceDataProxy::GetUserStoragedAppsData() {
    return ReadRecord<UserStoragedAppsData>(USER_STORAGED_APPS_DATA_KEY).value_or(UserStoragedAppsData{});
}
void PersistenceDataProxy::SetUserStoragedAppsData(const UserStoragedAppsData& data) {
    DataPersistence::Set(USER_STORAGED_APPS_DATA_KEY, data);
}
void PersistenceDataProxy::ClearUserStoragedAppsData() { DataPersistence::Delete(USER_STORAGED_APPS_DATA_KEY); }

std::vector<BundleInfo> PersistenceDataProxy::GetBundleData(std::vector<BundleInfo> defaultBundleList) {
    auto stored = ReadRecord<std::vector<BundleInfo>>(BUNDLE_DATA_KEY);
    // The default serves only when no readable record exists. A stored empty list is returned as
    // empty.
    return stored ? std::move(*stored) : std::move(defaultBundleList);
}
void PersistenceDataProxy::SetBundleData(const std::vector<BundleInfo>& list) { DataPersistence::Set(BUNDLE_DATA_KEY, list); }

std::optional<nlohmann::json> PersistenceDataProxy::GetFrameInfoConfigRequestHistory() {
    return ReadRecord<nlohmann::json>(FRAME_INFO_CONFIG_REQUEST_HISTORY);
}
void PersistenceDataProxy::SetFrameInfoConfigRequestHistory(const nlohmann::json& history) {
    DataPersistence::Set(FRAME_INFO_CONFIG_REQUEST_HISTORY, history);
}
void PersistenceDataProxy::ClearFrameInfoConfigRequestHistory() { DataPersistence::Delete(FRAME_INFO_CONFIG_REQUEST_HISTORY); }

std::optional<nlohmann::json> PersistenceDataProxy::GetWebViewRecentlyBrowsedList() {
    return ReadRecord<nlohmann::json>(WEB_VIEWS_RECENT);
}
void PersistenceDataProxy::SetWebViewRecentlyBrowsedList(const nlohmann::json* list) {
    // A null pointer and a value that is not an array clear the record just as an empty array
    // does.
    if (list == nullptr || !list->is_array() || list->empty()) {
        ClearWebViewRecentlyBrowsed();
        return;
    }
    DataPersistence::Set(WEB_VIEWS_RECENT, *list);
}
void PersistenceDataProxy::ClearWebViewRecentlyBrowsed() { DataPersistence::Delete(WEB_VIEWS_RECENT); }

bool PersistenceDataProxy::ExistsDB(const std::string& tableName) { return DataPersistence::Haskey(tableName); }

void PersistenceDataProxy::CreateWebViewDB(const std::vector<AppInfo>* webViewList) {
    std::vector<AppInfoPersistent> records;
    // A null list still reaches the write below and stores an empty list.
    if (webViewList != nullptr)
        for (const auto& info : *webViewList) records.emplace_back(info);
    DataPersistence::Set(k_db_name_webview, records);
}

// For stored packages A, B, C, a page of package B with a new URL takes B's place, while one of a
// new package D gives D, A, B, C.
void PersistenceDataProxy::InsertWebView(const AppInfo& webAppInfo) {
    auto records = ReadWebViews();
    std::optional<std::size_t> samePackage;
    // The scan covers the whole list even after a package match, because a matching URL further on
    // must still end the call without a write. An empty stored URL matches nothing.
    for (std::size_t i = records.size(); i-- > 0;) {
        const auto& record = records[i];
        if (!record.url.empty() && record.url == webAppInfo.url) return;
        // Keeps the first hit of the backward scan, which is the last record of that package.
        if (!samePackage && record.packageName == webAppInfo.packageName) samePackage = i;
    }
    std::size_t position = 0;
    if (samePackage) {
        position = *samePackage;
        // Erasing first and inserting at the same index keeps the other records in their order.
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(position));
    }
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(position), AppInfoPersistent(webAppInfo));
    DataPersistence::Set(k_db_name_webview, records);
}

std::vector<AppInfo> PersistenceDataProxy::QueryWebViews() {
    std::vector<AppInfo> entries;
    for (const auto& record : ReadWebViews()) {
        AppInfo& entry = entries.emplace_back();
        // The reference is used before the next emplace_back, which may move the entries.
        record.CopyTo(entry);
    }
    return entries;
}

void PersistenceDataProxy::DeleteWebView(const std::string& packageName) {
    auto records = ReadWebViews();
    // Searching from the back removes one record, the last: from A, B, A, deleting A leaves A, B.
    // Storage is written only when a record was found.
    for (std::size_t i = records.size(); i-- > 0;) {
        if (records[i].packageName == packageName) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            DataPersistence::Set(k_db_name_webview, records);
            return;
        }
    }
}

bool PersistenceDataProxy::IsEditorMode() { return AppIcons::IsIconEditorMode(); }

bool PersistenceDataProxy::IsAnythingDragged() { return PointerInput::IsAnyObjectPickedUp(); }

bool PersistenceDataProxy::IsPressingIcon() {
    engine::Ref<engine::SceneObject> target = PointerInput::CurrentRaycastTarget();
    // The target is tested first, so IsIcon is asked only about an object that exists.
    if (!target || !PointerInput::IsTriggerHeld()) return false;
    return AppIcons::IsIcon(target);
}

}  // namespace dirudu
