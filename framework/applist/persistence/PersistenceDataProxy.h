#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/applist/AppIconGroupsData.h"
#include "framework/applist/groups/UserStoragedAppsData.h"

namespace dirudu {

class AppInfo;

// Names and types for the home's stored state over DataPersistence, the stored web pages with
// their insert and delete rules, and flags of the current run. A stored record that no longer
// maps is logged and reads as if nothing were stored, so a damaged file never stops the start.
// Main thread.
class PersistenceDataProxy {
public:
    static constexpr const char* ICON_GROUPS_DATA_KEY = "ICON_GROUPS_DATA_KEY";
    static constexpr const char* USER_STORAGED_APPS_DATA_KEY = "USER_STORAGED_APPS_DATA_KEY";
    static constexpr const char* BUNDLE_DATA_KEY = "BUNDLE_DATA_KEY";
    static constexpr const char* k_db_name_webview = "apps";
    static constexpr const char* APP_INFO_CONFIG_REQUEST_HISTORY = "APP_INFO_CONFIG_REQUEST_HISTORY";
    static constexpr const char* FRAME_INFO_CONFIG_REQUEST_HISTORY = "FRAME_INFO_CONFIG_REQUEST_HISTORY";
    static constexpr const char* WEB_VIEWS_RECENT = "WEB_VIEWS_RECENT";
    static constexpr const char* SHUTDOWN_VIDEO_KEY = "SHUTDOWN_VIDEO_KEY";
    static constexpr const char* OPENNING_VIDEO_KEY = "OPENNING_VIDEO_KEY";

    // Flags of the current run, never stored.
    static inline bool isFirstStartUp = false;
    static inline bool isAppFirstOpened = false;
    static inline bool checkLaserLostEnabled = false;
    static inline bool isRecordingVideo = false;
    static inline bool isRecordingDialog = false;

    static std::string GetOpeningVideo();
    static std::optional<std::string> GetShutdownVideo();

    static std::optional<AppIconGroupsData> GetIconGroupsData();
    static void SetIconGroupsData(const AppIconGroupsData& data);
    static void ClearIconGroupsData();

    // A new empty record when nothing is stored (nothing is written then).
    static UserStoragedAppsData GetUserStoragedAppsData();
    static void SetUserStoragedAppsData(const UserStoragedAppsData& data);
    static void ClearUserStoragedAppsData();

    static std::vector<BundleInfo> GetBundleData(std::vector<BundleInfo> defaultBundleList);
    static void SetBundleData(const std::vector<BundleInfo>& list);

    // The home frame's request record, stored whole; its fields belong to the home frame.
    static std::optional<nlohmann::json> GetFrameInfoConfigRequestHistory();
    static void SetFrameInfoConfigRequestHistory(const nlohmann::json& history);
    static void ClearFrameInfoConfigRequestHistory();

    // The browser's recent pages, stored whole; an empty list deletes the key.
    static std::optional<nlohmann::json> GetWebViewRecentlyBrowsedList();
    static void SetWebViewRecentlyBrowsedList(const nlohmann::json* list);
    static void ClearWebViewRecentlyBrowsed();

    static bool ExistsDB(const std::string& tableName);
    // Replaces the stored web pages by the given entries, in order.
    static void CreateWebViewDB(const std::vector<AppInfo>* webViewList);
    // A stored URL changes nothing; a stored package is replaced in place; otherwise the page
    // goes to the front.
    static void InsertWebView(const AppInfo& webAppInfo);
    static std::vector<AppInfo> QueryWebViews();
    // Removes the last stored page of the package, if any.
    static void DeleteWebView(const std::string& packageName);

    // The user's current interaction, asked of its owners: the home menu's icons are in edit
    // mode; a movable object is held by the laser; the trigger is held on an application icon.
    static bool IsEditorMode();
    static bool IsAnythingDragged();
    static bool IsPressingIcon();
};

}  // namespace dirudu
