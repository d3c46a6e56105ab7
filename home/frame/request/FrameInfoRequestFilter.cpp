/*
 * Fetches the home frame's layout and widget details, decodes them into frames and passes the list
 * to a callback. Execute starts the request chain and polls once per frame for its end; the detail
 * request follows the layout answer because its URL needs the ids found there. The fresh answer,
 * the cached files and the shipped defaults all go through DecodeFramesFromLayoutAndDetail, which
 * fills m_Output. The raw answer texts are kept as members, so the cache receives the same texts
 * that were decoded.
 */
#include "home/frame/request/FrameInfoRequestFilter.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/files/FileUtility.h"
#include "framework/http/HttpRequestor.h"
#include "framework/http/ZVHttpHeaders.h"
#include "framework/paths/PathUtility.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"

namespace dirudu {

// Defined here rather than in the header, where HttpRequestor is only declared: the unique_ptr
// members need the complete type, and so does the destructor.
FrameInfoRequestFilter::FrameInfoRequestFilter() = default;

// The callbacks given to both requestors capture this, so the requests are disposed while the
// filter's members still exist.
FrameInfoRequestFilter::~FrameInfoRequestFilter() {
    if (m_LayoutRequestor) m_LayoutRequestor->Dispose();
    if (m_DetailRequestor) m_DetailRequestor->Dispose();
}

std::string FrameInfoRequestFilter::ConfigFolderPath() {
    return PathUtility::Combine(PathUtility::AppDetailsPath(), "FrameInfoConfig");
}

std::string FrameInfoRequestFilter::LayoutCacheFilePath() {
    return PathUtility::Combine(ConfigFolderPath(), "FrameInfoLayoutConfigResult.txt");
}

std::string FrameInfoRequestFilter::DetailCacheFilePath() {
    return PathUtility::Combine(ConfigFolderPath(), "FrameInfoDetailConfigResult.txt");
}

std::string FrameInfoRequestFilter::LayoutUrl() { return SharedSettings::Domain() + LayoutPath; }

// Layout id 7 with widgets 12 and 15 gives "?layoutId=7&widgetIds=12,15" after the path. The
// separator goes before each id but the first, so no comma trails; without ids the widgetIds value
// is simply empty.
std::string FrameInfoRequestFilter::DetailUrl(const std::string& layoutId, const std::vector<std::string>& frameIds) {
    std::string ids;
    for (std::size_t i = 0; i < frameIds.size(); ++i) {
        if (i > 0) ids += ",";
        ids += ServerConfigRequest::EncodeQueryValue(frameIds[i]);
    }
    return SharedSettings::Domain() + DetailPath + "?layoutId=" + ServerConfigRequest::EncodeQueryValue(layoutId) +
           "&widgetIds=" + ids;
}

engine::Routine FrameInfoRequestFilter::Execute(FrameInfoList /*input*/, Callback callback) {
    ZVLogger::Info("[FrameInfoRequestFilter] Execute:");
    // The state is cleared before the request starts, because the callback can run inside
    // RequestFrameInfo itself when no headers are available. Clearing afterwards would erase that
    // result and wait for the full time.
    m_Output.reset();
    m_Finished = false;
    m_Succeeded = false;
    RequestFrameInfo([this](bool ok) {
        m_Finished = true;
        m_Succeeded = ok;
    });
    float waitingTime = 0.0f;
    // One time limit covers both requests together: if the layout takes 3 of the 4 seconds, the
    // detail has 1 left. Unscaled time keeps a paused or slowed scene from stretching the wait. If
    // the callback has already run, the loop is skipped.
    while (!m_Finished && waitingTime < RequestMaximumWaitingTime) {
        waitingTime += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    const bool answered = m_Finished;
    if (!answered) ZVLogger::Error("[FrameInfoRequestFilter] Request timeout");

    // Only an answer that gave frames replaces the cache: a refusal must not wipe the last good one.
    if (answered && m_Succeeded &&
        DecodeFramesFromLayoutAndDetail(CachedFrameLayoutConfigJson, CachedFrameDetailConfigJson) &&
        !m_Output->empty()) {
        WriteConfigsToLocal();
    } else if (hasTriedReadLocalConfig || !TryReadFrameInfoConfigFromLocal()) {
        // Decoding leaves an empty list behind when it fails; dropping it marks that neither the
        // answer nor the cache was usable.
        m_Output.reset();
    }
    // Emptiness is tested as well as absence, since a cached pair can decode without error and
    // still give no frames.
    if (!m_Output || m_Output->empty()) {
        ZVLogger::Warning("[FrameInfoRequestFilter] Read App Info Config Failed! Now Will Use Default.");
        UseDefaultFrameInfoConfig();
    }
    if (callback) callback(m_Output.value_or(FrameInfoList{}));
    co_await engine::NextFrame{};
}

void FrameInfoRequestFilter::RequestFrameInfo(std::function<void(bool)> callback) {
    // Texts of an earlier request must not be taken for this one if it fails halfway.
    CachedFrameLayoutConfigJson.clear();
    CachedFrameDetailConfigJson.clear();
    RequestFrameInfoLayout([this, callback](bool ok, const std::string& text) {
        ZVLogger::Info("[RequestFrameInfoLayout] result: " + text);
        if (!ok) {
            callback(false);
            return;
        }
        CachedFrameLayoutConfigJson = text;
        std::string layoutId;
        std::vector<std::string> ids;
        // An unreadable layout must end in callback(false). Otherwise m_Finished would stay false
        // and Execute would wait until its time runs out.
        try {
            // Parsed here only for the ids that the detail request needs. The success flag is
            // checked later, when the kept text is decoded again together with the detail.
            const auto layout = intake::ParseJson(text).get<JsonData_AllFrameInfoLayoutResult>();
            if (!layout.data) throw std::invalid_argument("the layout has no data");
            layoutId = layout.data->id;
            if (layout.data->widgetList) {
                for (const JsonData_FrameInfoLayout& slot : *layout.data->widgetList) ids.push_back(slot.id);
            }
        } catch (const std::exception& error) {
            ZVLogger::Error(std::string("[FrameInfoRequestFilter] RequestFrameInfoLayout Error: ") + error.what());
            callback(false);
            return;
        }
        RequestFrameInfoDetail(layoutId, ids, [this, callback](bool detailOk, const std::string& detail) {
            ZVLogger::Info("[RequestFrameInfoDetail] result:\n{0}", detail);
            // Stored before the callback, which sets the flags that let Execute go on to decode
            // this text.
            if (detailOk) CachedFrameDetailConfigJson = detail;
            callback(detailOk);
        });
    });
}

void FrameInfoRequestFilter::RequestFrameInfoLayout(std::function<void(bool, const std::string&)> callback) {
    const std::string url = LayoutUrl();
    HttpHeaders headers;
    try {
        headers = ZVHttpHeaders::CommonHeaders();
    } catch (const std::exception& error) {
        // Every request names the glasses model; without glasses nothing is sent.
        ZVLogger::Error(std::string("[FrameInfoRequestFilter] RequestFrameInfoLayout not sent: ") + error.what());
        callback(false, std::string());
        return;
    }
    ZVLogger::Info("[FrameInfoRequestFilter] RequestFrameInfoLayout url = " + url);
    // A repeated call replaces the earlier request instead of running beside it.
    if (m_LayoutRequestor) m_LayoutRequestor->Dispose();
    m_LayoutRequestor = std::make_unique<HttpRequestor>(url);
    m_LayoutRequestor->DoRequest(std::move(callback), headers);
    // Only held in memory for now. WriteConfigsToLocal saves it together with the texts, so the
    // stored history belongs to a request whose answer was cached.
    m_TempRequestInfo = FrameInfoConfigRequestHistory{
        ServerConfigRequest::RequestTime(),
        ServerConfigRequest::PackedRequestParams(ServerConfigRequest::DeviceTypeNumber("[FrameInfoRequestFilter]"))};
}

void FrameInfoRequestFilter::RequestFrameInfoDetail(const std::string& layoutId, const std::vector<std::string>& frameIds,
                                                    std::function<void(bool, const std::string&)> callback) {
    const std::string url = DetailUrl(layoutId, frameIds);
    HttpHeaders headers;
    try {
        headers = ZVHttpHeaders::CommonHeaders();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[FrameInfoRequestFilter] RequestFrameInfoDetail not sent: ") + error.what());
        // Reports at once through the same callback as a failed request, so the chain ends here
        // without waiting for the time limit.
        callback(false, std::string());
        return;
    }
    ZVLogger::Info("[FrameInfoRequestFilter] RequestFrameInfoDetail url = " + url);
    if (m_DetailRequestor) m_DetailRequestor->Dispose();
    // The detail has its own requestor because this method is called from the layout requestor's
    // callback; replacing that one here would destroy an object that is still running.
    m_DetailRequestor = std::make_unique<HttpRequestor>(url);
    m_DetailRequestor->DoRequest(std::move(callback), headers);
}

bool FrameInfoRequestFilter::DecodeFramesFromLayoutAndDetail(const std::string& layoutJson, const std::string& detailJson) {
    // From here on m_Output holds a list, even if an empty one, whichever way the method returns.
    m_Output = FrameInfoList{};
    if (layoutJson.empty() || detailJson.empty()) return false;
    try {
        const auto layout = intake::ParseJson(layoutJson).get<JsonData_AllFrameInfoLayoutResult>();
        const auto detail = intake::ParseJson(detailJson).get<JsonData_AllFrameInfoDetailResult>();
        // An answer that does not say success is no error: the method still returns true, but with
        // an empty list. Callers therefore check for frames separately.
        if (layout.success && detail.success) {
            if (!layout.data) throw std::invalid_argument("the layout has no data");
            if (!layout.data->widgetList) throw std::invalid_argument("the layout has no widgetList");
            if (!detail.data) throw std::invalid_argument("the detail has no data");
            if (layout.data->blacklist) ServerConfigRequest::AddToBlacklist(*layout.data->blacklist, "[FrameInfoRequestFilter]");
            for (const JsonData_FrameInfoLayout& slot : *layout.data->widgetList) {
                // The layout decides which frames appear and in what order. The first detail with
                // the slot's id is used; a slot without a detail is passed over, and a detail
                // without a slot is never looked at.
                auto found = std::find_if(detail.data->begin(), detail.data->end(),
                                          [&](const JsonData_FrameInfoDetail& item) { return item.id == slot.id; });
                if (found == detail.data->end()) continue;
                // Works on a copy, as the layout's place and size override the detail's: a slot at
                // (2, 0) sized 2x1 wins over a detail that says (0, 0) and 1x1. Two slots naming
                // the same widget each get their own place.
                JsonData_FrameInfoDetail placed = *found;
                placed.widgetX = slot.widgetX;
                placed.widgetY = slot.widgetY;
                placed.widgetWidth = slot.widgetWidth;
                placed.widgetHeight = slot.widgetHeight;
                std::shared_ptr<FrameInfo> frame = placed.ToFrameInfo();
                // A widget that cannot be shown costs only itself: of three slots with a bad
                // second one, two frames remain. An exception, by contrast, discards the whole
                // list below.
                if (!frame) continue;
                frame->priority = FrameInfo::PriorityConfig;
                m_Output->push_back(std::move(frame));
            }
        }
        return true;
    } catch (const std::exception& error) {
        // Throws away frames already added, so a caller never sees half a configuration.
        m_Output = FrameInfoList{};
        ZVLogger::Error("[FrameInfoRequestFilter] DecodeFrames Error: {0}\n{1}", std::string(error.what()),
                        std::string(typeid(error).name()));
        return false;
    }
}

bool FrameInfoRequestFilter::TryReadFrameInfoConfigFromLocal() {
    // Set before reading, so a failed attempt counts as well and Execute does not repeat it.
    hasTriedReadLocalConfig = true;
    const std::optional<std::string> detail = ServerConfigRequest::ReadCache(DetailCacheFilePath());
    const std::optional<std::string> layout = ServerConfigRequest::ReadCache(LayoutCacheFilePath());
    // The two files are only useful as a pair, because the slots of one are matched by id to the
    // details of the other.
    if (!detail || !layout) return false;
    return DecodeFramesFromLayoutAndDetail(*layout, *detail);
}

void FrameInfoRequestFilter::WriteConfigsToLocal() {
    ZVLogger::Info("[FrameInfoRequestFilter] WriteConfigsToLocal");
    if (m_TempRequestInfo) PersistenceDataProxy::SetFrameInfoConfigRequestHistory(nlohmann::json(*m_TempRequestInfo));
    // Each file is replaced through a temporary one, so a shorter text never leaves old bytes behind.
    if (!CachedFrameLayoutConfigJson.empty()) FileUtility::WriteFile(CachedFrameLayoutConfigJson, LayoutCacheFilePath());
    // An empty text is skipped, which leaves the file already on disk in place.
    if (!CachedFrameDetailConfigJson.empty()) FileUtility::WriteFile(CachedFrameDetailConfigJson, DetailCacheFilePath());
}

void FrameInfoRequestFilter::UseDefaultFrameInfoConfig() {
    const bool mainland = SharedSettings::IsMainland();
    const std::string layout = engine::Resources::LoadText(mainland ? DefaultLayoutMainland : DefaultLayoutUniversal).value_or("");
    const std::string detail = engine::Resources::LoadText(mainland ? DefaultDetailMainland : DefaultDetailUniversal).value_or("");
    // The return value is not needed: after a failure m_Output is an empty list, and Execute hands
    // that to its callback.
    DecodeFramesFromLayoutAndDetail(layout, detail);
}

}  // namespace dirudu
