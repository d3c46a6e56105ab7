#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/applist/filters/IFilter.h"
#include "framework/serverconfig/AppInfoConfiigRequestHistory.h"

namespace dirudu {

class AppInfo;
class HttpRequestor;
struct JsonData_AllAppInfoConfig;
struct JsonData_ConfiguredAppInfo;
struct JsonData_ConfiguredAppInfoGroup;

// Asks the maker's service which applications the home space offers for this glasses type,
// phone and operator, and turns the answer into entries. The answer is cached for the rest of
// the day; without a timely answer the last cached one is used, and failing that the default
// configuration shipped with the application. Decoding also fills the application list's
// blacklist, optimised native applications and category priorities. It ignores its input.
// One filter object serves one run. Main thread.
class AppInfoRequestFilter : public IAppInfoFilter {
public:
    static constexpr const char* DefaultAppInfoConfigFilePath = "AppInfoConfigs/DefaultAppInfoConfig";
    static constexpr float RequestMaximumWaitingTime = 4.0f;
    static constexpr const char* GroupNameLocalizationKeyStartName = "app_category_";
    static constexpr const char* RequestPath = "/api/dirudu/v1/isc/obtain/custom/icon";

    AppInfoRequestFilter();
    ~AppInfoRequestFilter() override;

    engine::Routine Execute(AppInfoList input, Callback callback) override;

    static std::string ConfigFolderPath();
    static std::string AppInfoConfigResultFilePath();

    bool LastRequestCodeIsEmptyOrDifferent() const;
    static std::string GetPackedRequestParams();
    static std::string GetRequestTime();
    // The request's address; every query value is percent-encoded.
    static std::string GetRequestUrl();

    void RequestAppInfoList();
    void OnReceiveData_AllAppInfoConfig(bool isSuccess, const std::string& result);

    bool TryReadAppInfoConfigFromResult();
    bool TryReadAppInfoConfigFromLocal();
    bool TryDecodeAppInfoConfig(const std::string& json);
    void ApplyConfig(const JsonData_AllAppInfoConfig& config);
    void HandleBlacklistResult(const std::optional<std::vector<std::string>>& blacklist);
    void HandleAppInfoGroupsResult(const std::vector<JsonData_ConfiguredAppInfoGroup>& groups);
    static std::shared_ptr<AppInfo> ConvertToAppInfo(const JsonData_ConfiguredAppInfo* configured,
                                                     const std::string& category);

    void UseDefaultAppInfoConfig();
    static void DoGroupNameLocalization(AppInfo& appInfo);
    void ClearLocalConfigFiles();
    void WriteConfigsToLocal();

    const AppInfoList& output() const { return m_Output; }
    float waitingTimer() const { return m_WaitingTimer; }

private:
    float m_WaitingTimer = 0.0f;
    std::optional<std::string> m_Result;
    std::optional<AppInfoConfiigRequestHistory> m_TempRequestInfo;
    AppInfoList m_Output;
    bool hasTriedReadLocalConfig = false;
    std::unique_ptr<HttpRequestor> m_Requestor;
};

}  // namespace dirudu
