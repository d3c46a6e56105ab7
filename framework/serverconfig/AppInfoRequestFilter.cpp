#include "framework/serverconfig/AppInfoRequestFilter.h"

#include <algorithm>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/files/FileUtility.h"
#include "framework/http/HttpRequestor.h"
#include "framework/paths/PathUtility.h"
#include "framework/serverconfig/JsonData_AllAppInfoConfigResult.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/SharedSettings.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/uikit/LocalizedText.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

std::string TypeName(const AppInfo& info) { return APPTypeName(info.appType()); }

}  // namespace

std::optional<AppInfoConfiigRequestHistory> AppInfoConfigRequestHistoryStore::Get() {
    const std::string key = PersistenceDataProxy::APP_INFO_CONFIG_REQUEST_HISTORY;
    if (!DataPersistence::Haskey(key)) return std::nullopt;
    return DataPersistence::Get<AppInfoConfiigRequestHistory>(key, AppInfoConfiigRequestHistory{});
}

void AppInfoConfigRequestHistoryStore::Set(const AppInfoConfiigRequestHistory& history) {
    DataPersistence::Set(PersistenceDataProxy::APP_INFO_CONFIG_REQUEST_HISTORY, history);
}

void AppInfoConfigRequestHistoryStore::Clear() { DataPersistence::Delete(PersistenceDataProxy::APP_INFO_CONFIG_REQUEST_HISTORY); }

AppInfoRequestFilter::AppInfoRequestFilter() = default;

AppInfoRequestFilter::~AppInfoRequestFilter() {
    if (m_Requestor) m_Requestor->Dispose();
}

std::string AppInfoRequestFilter::ConfigFolderPath() { return PathUtility::Combine(PathUtility::AppDetailsPath(), "AppInfoConfig"); }

std::string AppInfoRequestFilter::AppInfoConfigResultFilePath() {
    return PathUtility::Combine(ConfigFolderPath(), "AppInfoConfigResult.txt");
}

std::string AppInfoRequestFilter::GetPackedRequestParams() {
    return ServerConfigRequest::PackedRequestParams(ServerConfigRequest::DeviceTypeNumber("[AppInfoRequestFilter]"));
}

std::string AppInfoRequestFilter::GetRequestTime() { return ServerConfigRequest::RequestTime(); }

std::string AppInfoRequestFilter::GetRequestUrl() {
    using Q = ServerConfigRequest;
    return SharedSettings::Domain() + RequestPath +
           "?hardwareCode=" + Q::EncodeQueryValue(std::to_string(Q::DeviceTypeNumber("[AppInfoRequestFilter]"))) +
           "&versionCode=" + Q::EncodeQueryValue(SharedSettings::VersionCode()) +
           "&operatorCode=" + Q::EncodeQueryValue(SharedSettings::OperatorCode()) +
           "&operatorCountryCode=" + Q::EncodeQueryValue(SharedSettings::OperatorCountry()) +
           "&countryCode=" + Q::EncodeQueryValue(SharedSettings::SimCountryIso());
}

bool AppInfoRequestFilter::LastRequestCodeIsEmptyOrDifferent() const {
    try {
        std::optional<AppInfoConfiigRequestHistory> history = AppInfoConfigRequestHistoryStore::Get();
        if (!history) return true;
        if (history->requestParams != GetPackedRequestParams()) return true;
        return history->requestTime != GetRequestTime();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("GetAppInfoConfigRequestHistory failed! Error = ") + error.what());
        return true;
    }
}

engine::Routine AppInfoRequestFilter::Execute(AppInfoList /*input*/, Callback callback) {
    ZVLogger::Info("[AppInfoRequestFilter] Execute:");
    const bool cached = !LastRequestCodeIsEmptyOrDifferent() && TryReadAppInfoConfigFromLocal();
    if (!cached) {
        m_Output.clear();
        RequestAppInfoList();
        while (!m_Result && m_WaitingTimer < RequestMaximumWaitingTime) {
            // A wait for the network is real time, whatever the time scale.
            m_WaitingTimer += engine::Time::unscaledDeltaTime();
            co_await engine::NextFrame{};
        }
        if (!m_Result) ZVLogger::Error("[AppInfoRequestFilter] Request timeout");
        if (TryReadAppInfoConfigFromResult()) {
            ClearLocalConfigFiles();
            WriteConfigsToLocal();
        } else if (hasTriedReadLocalConfig || !TryReadAppInfoConfigFromLocal()) {
            m_Output.clear();
        }
    }
    if (m_Output.empty()) {
        ZVLogger::Warning("[AppInfoRequestFilter] Read App Info Config Failed! Now Will Use Default.");
        UseDefaultAppInfoConfig();
    }
    if (callback) callback(m_Output);
    co_await engine::NextFrame{};
}

void AppInfoRequestFilter::RequestAppInfoList() {
    const std::string url = GetRequestUrl();
    ZVLogger::Info("[AppInfoRequestFilter] RequestAppInfoList url = " + url);
    if (m_Requestor) m_Requestor->Dispose();
    m_Requestor = std::make_unique<HttpRequestor>(url);
    m_Requestor->DoRequest([this](bool ok, const std::string& text) { OnReceiveData_AllAppInfoConfig(ok, text); });
    m_TempRequestInfo = AppInfoConfiigRequestHistory{GetRequestTime(), GetPackedRequestParams()};
}

void AppInfoRequestFilter::OnReceiveData_AllAppInfoConfig(bool isSuccess, const std::string& result) {
    if (isSuccess) {
        ZVLogger::Info("OnReceiveData_AllAppInfoConfig: Success!");
        m_Result = result;
    } else {
        ZVLogger::Error("OnReceiveData_AllAppInfoConfig: Failed!");
        m_Result.reset();
    }
}

bool AppInfoRequestFilter::TryReadAppInfoConfigFromResult() { return TryDecodeAppInfoConfig(m_Result.value_or("")); }

bool AppInfoRequestFilter::TryReadAppInfoConfigFromLocal() {
    hasTriedReadLocalConfig = true;
    const std::optional<std::string> text = ServerConfigRequest::ReadCache(AppInfoConfigResultFilePath());
    if (!text) return false;
    return TryDecodeAppInfoConfig(*text);
}

bool AppInfoRequestFilter::TryDecodeAppInfoConfig(const std::string& json) {
    if (json.empty()) {
        ZVLogger::Error("TryDecodeAppInfoConfig failed! Config is null or emmpty.");
        return false;
    }
    try {
        const JsonData_AllAppInfoConfigResult result = intake::ParseJson(json).get<JsonData_AllAppInfoConfigResult>();
        if (result.success && result.data && result.data->iconConfigs) {
            ApplyConfig(*result.data);
            return true;
        }
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("TryDecodeAppInfoConfig failed! Error = ") + error.what());
    }
    ZVLogger::Error("TryDecodeAppInfoConfig failed! Config = " + json);
    return false;
}

void AppInfoRequestFilter::ApplyConfig(const JsonData_AllAppInfoConfig& config) {
    HandleBlacklistResult(config.blacklist);
    if (config.iconConfigs) HandleAppInfoGroupsResult(*config.iconConfigs);
}

void AppInfoRequestFilter::HandleBlacklistResult(const std::optional<std::vector<std::string>>& blacklist) {
    if (blacklist) ServerConfigRequest::AddToBlacklist(*blacklist, "[AppInfoRequestFilter]");
}

void AppInfoRequestFilter::HandleAppInfoGroupsResult(const std::vector<JsonData_ConfiguredAppInfoGroup>& groups) {
    m_Output = AppInfoList();
    const int count = static_cast<int>(groups.size());
    for (int i = 0; i < count; ++i) {
        const JsonData_ConfiguredAppInfoGroup& group = groups[static_cast<std::size_t>(i)];
        // The first group is the most important: N, then N - 1, ... down to 1.
        if (!group.name.empty() && !AppInfoProxy::AppCategoryPriorityDict.contains(group.name)) {
            AppInfoProxy::AppCategoryPriorityDict[group.name] = count - i;
        }
        for (const JsonData_ConfiguredAppInfo& configured : group.configDetails) {
            std::shared_ptr<AppInfo> info = ConvertToAppInfo(&configured, group.name);
            if (!info) continue;
            if (ZVLogger::logLevel() <= LogLevel::Info) {
                ZVLogger::Info("[AppInfoRequestFilter] Add AppInfo: label = " + info->label + ", appType = " + TypeName(*info) +
                               ", packageName = " + info->packageName + ", category = " + info->category +
                               ", iconTexturePath = " + info->iconTexturePath +
                               ", iconFrontTexturePath = " + info->iconFrontTexturePath +
                               ", iconBackTexturePath = " + info->iconBackTexturePath +
                               ", width = " + std::to_string(info->appWidth) + ", height = " + std::to_string(info->appHeight) +
                               ", screenDistance = " + std::to_string(info->screenDistance) + ", url = " + info->url);
            }
            if (info->appType() == APPType::Native) {
                std::vector<std::string>& optimized = AppInfoProxy::OptimizedNativeAppList;
                if (std::find(optimized.begin(), optimized.end(), info->packageName) == optimized.end()) {
                    optimized.push_back(info->packageName);
                }
            }
            m_Output.push_back(std::move(info));
        }
    }
}

std::shared_ptr<AppInfo> AppInfoRequestFilter::ConvertToAppInfo(const JsonData_ConfiguredAppInfo* configured,
                                                                const std::string& category) {
    if (!configured || configured->unionLink.empty()) {
        ZVLogger::Error("ConvertToAppInfo failed! ConfiguredAppInfo is null or unionLink is null!");
        return nullptr;
    }
    std::shared_ptr<AppInfo> info = configured->ToAppInfo();
    if (!info) {
        ZVLogger::Error("ConvertToAppInfo failed! " + configured->ToString());
        return nullptr;
    }
    info->category = category;
    return info;
}

void AppInfoRequestFilter::UseDefaultAppInfoConfig() {
    const std::string text = engine::Resources::LoadText(DefaultAppInfoConfigFilePath).value_or("");
    if (!TryDecodeAppInfoConfig(text)) {
        ZVLogger::Error("Decode default AppInfoConfig failed!");
        return;
    }
    for (const std::shared_ptr<AppInfo>& info : m_Output) {
        if (info) DoGroupNameLocalization(*info);
    }
    ZVLogger::Info("[AppInfoRequestFilter] Default AppInfoConfig is set.");
}

void AppInfoRequestFilter::DoGroupNameLocalization(AppInfo& appInfo) {
    if (appInfo.category.rfind(GroupNameLocalizationKeyStartName, 0) != 0) return;
    std::string localized = LocalizedText::GetText(appInfo.category);
    if (!localized.empty()) appInfo.category = std::move(localized);
}

void AppInfoRequestFilter::ClearLocalConfigFiles() {
    AppInfoConfigRequestHistoryStore::Clear();
    ServerConfigRequest::RemoveCache(AppInfoConfigResultFilePath());
}

void AppInfoRequestFilter::WriteConfigsToLocal() {
    ZVLogger::Info("[AppInfoRequestFilter] WriteConfigsToLocal");
    if (m_TempRequestInfo) AppInfoConfigRequestHistoryStore::Set(*m_TempRequestInfo);
    if (m_Result && !m_Result->empty()) FileUtility::WriteFile(*m_Result, AppInfoConfigResultFilePath());
}

}  // namespace dirudu
