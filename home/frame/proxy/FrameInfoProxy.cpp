#include "home/frame/proxy/FrameInfoProxy.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/files/FileUtility.h"
#include "framework/paths/PathUtility.h"
#include "framework/settings/Constant.h"
#include "home/frame/filters/FrameInfoBookMarkFilter.h"
#include "home/frame/filters/FrameInfoInstalledFilter.h"
#include "home/frame/request/FrameInfoRequestFilter.h"
#include "intake/JsonDepth.h"

namespace dirudu {

const std::map<std::string, FrameType> FrameInfoProxy::m_FrameTypeIDMap{
    {"SysWeather", FrameType::SysWeather},     {"SysTime", FrameType::SysTime},
    {"SysMsgBox", FrameType::SysMsgBox},       {"SysBrightness", FrameType::SysBrightness},
    {"SysWeekDay", FrameType::SysWeekDay},     {"SysVolume", FrameType::SysVolume},
    {"SysSearch", FrameType::SysSearch},       {"SysPhotos", FrameType::SysPhotos},
    {"SysDigitalPet", FrameType::SysDigitalPet}, {"Recommend", FrameType::Recommend},
    {"WrapAppInfo", FrameType::WrapAppInfo},
};

FrameInfoProxy::FrameInfoProxy(std::shared_ptr<AppInfoProxy> appInfoProxy)
    : mvc::Proxy(NAME), m_AppInfoProxy(std::move(appInfoProxy)), m_Life(std::make_shared<int>(0)) {
    ZVLogger::Info("FrameInfoProxy create");
    if (engine::Ref<AsyncCoroutineRunner> runner = AsyncCoroutineRunner::Instance())
        m_InitCoroutine = std::make_unique<CoroutineOnce>(runner, GetAllFrameInfoAsync());
}

FrameInfoProxy::~FrameInfoProxy() { m_Life.reset(); }

engine::Routine FrameInfoProxy::GetAllFrameInfoAsync() { return Build(this, m_Life); }

engine::Routine FrameInfoProxy::Build(FrameInfoProxy* self, std::weak_ptr<int> life) {
    self->m_ServerFrameInfoList.clear();
    FrameInfoRequestFilter request;
    FrameInfoBookMarkFilter bookmarks;
    FrameInfoInstalledFilter installed;
    installed.OnGenerateAllInstalledAppInfo = [self, life](AppInfoProxy::EntryMap table) {
        if (!life.expired() && self->m_AppInfoProxy) self->m_AppInfoProxy->OnGenerateAllInstalledAppInfo(std::move(table));
    };
    FrameInfoList working;
    co_await request.Execute({}, [&](FrameInfoList output) {
        // The answer may come after the proxy went with its facade.
        if (life.expired()) return;
        self->m_ServerFrameInfoList.insert(self->m_ServerFrameInfoList.end(), output.begin(), output.end());
        working = std::move(output);
    });
    if (life.expired()) co_return;
    for (IFrameInfoFilter* filter : std::vector<IFrameInfoFilter*>{&bookmarks, &installed}) {
        co_await filter->Execute(working, [&working](FrameInfoList output) { working = std::move(output); });
        if (life.expired()) co_return;
    }
    if (std::optional<std::vector<FrameLayoutInfo>> saved = ReadFrameLayout()) MergeFrameInfo(*saved, working);
    for (const std::shared_ptr<FrameInfo>& frame : working) {
        if (!frame) continue;
        self->AddFrameInfo(frame);
        // Also for a frame whose id was taken: the application list keeps its own first entry.
        if (IsWrapAppFrame(*frame) && self->m_AppInfoProxy) self->m_AppInfoProxy->Add(frame->appInfo, true);
    }
    if (self->m_AppInfoProxy) self->m_AppInfoProxy->GenerateWebBookmarkList();
}

std::shared_ptr<FrameInfo> FrameInfoProxy::GetFrameInfo(const std::string& idFrame) const {
    auto it = std::find_if(m_FrameInfos.begin(), m_FrameInfos.end(), [&](const auto& item) { return item.first == idFrame; });
    return it == m_FrameInfos.end() ? nullptr : it->second;
}

std::shared_ptr<FrameInfo> FrameInfoProxy::GetFrameInfoByPackgeName(const std::string& packageName) const {
    std::shared_ptr<FrameInfo> frame = GetFrameInfo(packageName);
    return frame && IsWrapAppFrame(*frame) ? frame : nullptr;
}

std::shared_ptr<AppInfo> FrameInfoProxy::GetWrapAppInfo(const std::string& packageName) const {
    std::shared_ptr<FrameInfo> frame = GetFrameInfoByPackgeName(packageName);
    return frame ? frame->appInfo : nullptr;
}

std::shared_ptr<AppInfo> FrameInfoProxy::GetServerWrapAppInfo(const std::string& packageName) const {
    for (const std::shared_ptr<FrameInfo>& frame : m_ServerFrameInfoList) {
        if (frame && IsWrapAppFrame(*frame) && frame->idFrame == packageName) return frame->appInfo;
    }
    return nullptr;
}

std::shared_ptr<AppInfo> FrameInfoProxy::GetAppInfoByUrl(const std::string& url) const {
    if (url.empty()) return nullptr;
    for (const auto& [id, frame] : m_FrameInfos) {
        if (IsWrapAppFrame(*frame) && frame->appInfo && frame->appInfo->appType() == APPType::WebView &&
            frame->appInfo->url == url)
            return frame->appInfo;
    }
    return nullptr;
}

FrameType FrameInfoProxy::ConvertHttpJsonToFrameType(const std::string& text) {
    auto it = m_FrameTypeIDMap.find(text);
    return it == m_FrameTypeIDMap.end() ? FrameType::Unknown : it->second;
}

void FrameInfoProxy::AddFrameInfo(const std::shared_ptr<FrameInfo>& frameInfo) {
    if (!frameInfo || GetFrameInfo(frameInfo->idFrame)) return;
    m_FrameInfos.emplace_back(frameInfo->idFrame, frameInfo);
}

std::shared_ptr<FrameInfo> FrameInfoProxy::AddWrapAppInfo(const std::shared_ptr<AppInfo>& appInfo) {
    if (!appInfo) return nullptr;
    if (std::shared_ptr<FrameInfo> existing = GetFrameInfoByPackgeName(appInfo->packageName)) return existing;
    auto frame = std::make_shared<FrameInfo>(appInfo);
    AddFrameInfo(frame);
    if (m_AppInfoProxy) m_AppInfoProxy->Add(appInfo, true);
    EventCenter::Instance()->DispatchEvent(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, this, frame);
    return frame;
}

std::shared_ptr<FrameInfo> FrameInfoProxy::RemoveWrapAppInfo(const std::shared_ptr<AppInfo>& appInfo) {
    if (!appInfo) return nullptr;
    std::shared_ptr<FrameInfo> frame = GetFrameInfoByPackgeName(appInfo->packageName);
    if (!frame) return nullptr;
    std::erase_if(m_FrameInfos, [&](const auto& item) { return item.first == appInfo->packageName; });
    if (m_AppInfoProxy) m_AppInfoProxy->Remove(appInfo, true, true);
    EventCenter::Instance()->DispatchEvent(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, this, frame);
    return frame;
}

std::string FrameInfoProxy::FrameLayoutDataPath() {
    return PathUtility::Combine(PathUtility::PersistentDataPath(), FrameLayoutFileName);
}

void FrameInfoProxy::SaveFrameLayout() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, frame] : m_FrameInfos) {
        list.push_back({{"idFrame", id}, {"posX", frame->position.x}, {"posY", frame->position.y}});
    }
    FileUtility::WriteFile(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), FrameLayoutDataPath());
}

std::optional<std::vector<FrameLayoutInfo>> FrameInfoProxy::ReadFrameLayout() {
    const std::string path = FrameLayoutDataPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    const std::optional<std::string> text = FileUtility::ReadFile(path);
    if (!text) return std::nullopt;
    const nlohmann::json document = intake::TryParseJson(*text);
    if (document.is_discarded() || !document.is_array()) return std::nullopt;
    std::vector<FrameLayoutInfo> list;
    try {
        for (const nlohmann::json& entry : document) {
            FrameLayoutInfo info;
            info.idFrame = entry.at("idFrame").get<std::string>();
            info.posX = entry.at("posX").get<int>();
            info.posY = entry.at("posY").get<int>();
            list.push_back(std::move(info));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return list;
}

void FrameInfoProxy::MergeFrameInfo(const std::vector<FrameLayoutInfo>& local, const FrameInfoList& frames) {
    for (const std::shared_ptr<FrameInfo>& frame : frames) {
        if (!frame) continue;
        auto it = std::find_if(local.begin(), local.end(), [&](const FrameLayoutInfo& saved) { return saved.idFrame == frame->idFrame; });
        if (it == local.end()) continue;
        frame->position = {it->posX, it->posY};
        frame->priority = FrameInfo::PriorityRestored;
    }
}

}  // namespace dirudu
