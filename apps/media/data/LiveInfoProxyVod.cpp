// The video-on-demand side of the media data service: catalogue requests and the watch history.
#include <algorithm>
#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/app/Debug.h"
#include "framework/events/CallbackUtil.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

constexpr const char* kPlaceholderName = "Film Name";
constexpr float kHistoryAnswerWait = 0.2f;

bool IsPlaceholder(const VodInfoItem& item) { return item.id.empty(); }

// Parses outside text with its nesting checked first.
nlohmann::json Parse(const std::string& text) { return intake::ParseJson(text); }

}  // namespace

std::string LiveInfoProxy::VodUrl(const char* path, const std::vector<std::pair<const char*, std::string>>& pairs) {
    std::string url = SharedSettings::Domain() + path;
    char separator = '?';
    for (const auto& [name, value] : pairs) {
        url += separator;
        url += name;
        url += '=';
        url += ServerConfigRequest::EncodeQueryValue(value);
        separator = '&';
    }
    return url;
}

void LiveInfoProxy::InitVodQueryByCategoryRoot() {
    m_InitCateRoot = VodQueryByCategoryRoot{};
    m_InitCateRoot.success = false;
    QueryByCategoryData data;
    data.data.resize(VodPrePageCount);
    for (VodInfoItem& film : data.data) film.videoName = kPlaceholderName;
    m_InitCateRoot.data = std::move(data);
}

std::optional<VodInfoRoot> LiveInfoProxy::ReadInfoRoot(const char* tag, bool ok, const std::string& text) {
    const std::string name = tag;
    if (!ok || text.empty()) {
        ZVDebugger::Error(name + " Request Json failed!");
        return std::nullopt;
    }
    try {
        VodInfoRoot root = Parse(text).get<VodInfoRoot>();
        if (!root.success) {
            ZVDebugger::Error(name + " DeserializeJson failed!");
            return std::nullopt;
        }
        return root;
    } catch (const std::exception& error) {
        ZVDebugger::Error(name + " DeserializeJson failed! Error: " + error.what());
        return std::nullopt;
    }
}

void LiveInfoProxy::GetRequestTrendsData(VodChannelType type, TypeAction action) {
    m_TrendsAction = std::move(action);
    m_TrendsType = type;
    Get(VodUrl(RecommendUrl, {{"channelType", ToString(type)}, {"recommendCount", "3"}}),
        [this, type](bool ok, const std::string& text) { OnResult_TrendsJson(type, ok, text); });
}

void LiveInfoProxy::OnResult_TrendsJson(VodChannelType type, bool ok, const std::string& text) {
    const std::optional<VodInfoRoot> root = ReadInfoRoot(TrendsTag, ok, text);
    if (!root) return;
    if (!root->data.empty()) VodTrendsDic[type] = *root;
    if (m_TrendsAction) m_TrendsAction(m_TrendsType);
}

void LiveInfoProxy::VodQueryFilms(VodChannelType type, const std::string& queryStr, TypeAction action) {
    m_QueryAction = std::move(action);
    m_QueryType = type;
    Get(VodUrl(FilmQueryUrl, {{"channelType", ToString(type)}, {"search", queryStr}}),
        [this, type](bool ok, const std::string& text) { OnResult_QueryJson(type, ok, text); });
}

void LiveInfoProxy::OnResult_QueryJson(VodChannelType type, bool ok, const std::string& text) {
    const std::optional<VodInfoRoot> root = ReadInfoRoot(TrendsTag, ok, text);
    if (!root) return;
    if (!root->data.empty()) VodQueryFilmsDic[type] = *root;
    if (m_QueryAction) m_QueryAction(m_QueryType);
}

void LiveInfoProxy::RequestRelatedFilm(VodChannelType type, const std::string& filmId, Action action) {
    m_RelatedAction = std::move(action);
    m_RelatedFilmId = filmId;
    const std::string url = VodUrl(Film2RecommendUrl, {{"channelType", ToString(type)}, {"resourceConfigId", filmId}});
    ZVDebugger::Error(url);
    Get(url, [this, type, filmId](bool ok, const std::string& text) { OnResult_RelatedJson(type, filmId, ok, text); });
}

void LiveInfoProxy::OnResult_RelatedJson(VodChannelType type, const std::string& filmId, bool ok, const std::string& text) {
    // The window moved on to another film: these films belong to none shown.
    if (filmId != m_RelatedFilmId) {
        ZVDebugger::Info(std::string(TrendsTag) + " related films of " + filmId + " arrived after a newer request");
        return;
    }
    const std::optional<VodInfoRoot> root = ReadInfoRoot(TrendsTag, ok, text);
    if (!root) return;
    if (!root->data.empty()) VodRelatedDic[type] = *root;
    if (m_RelatedAction) m_RelatedAction();
}

void LiveInfoProxy::VodRequestWatchnowFilms(VodChannelType type, Action action) {
    m_WatchnowAction = std::move(action);
    Get(VodUrl(CategoryQueryUrl, {{"channelType", ToString(type)}, {"pageNum", "1"}, {"pageSize", std::to_string(WatchnowPageSize)}}),
        [this](bool ok, const std::string& text) { OnResult_VodRequestWatchnowJson(ok, text); });
}

void LiveInfoProxy::OnResult_VodRequestWatchnowJson(bool ok, const std::string& text) {
    const std::string tag = WatchnowTag;
    if (!ok || text.empty()) {
        ZVDebugger::Error(tag + " Request Json failed!");
        return;
    }
    try {
        const VodQueryByCategoryRoot root = Parse(text).get<VodQueryByCategoryRoot>();
        if (!root.success) {
            ZVDebugger::Error(tag + " DeserializeJson failed!");
            return;
        }
        VodWatchnowList.clear();
        if (root.data) VodWatchnowList = root.data->data;
    } catch (const std::exception& error) {
        ZVDebugger::Error(tag + " DeserializeJson failed! Error: " + error.what());
        return;
    }
    if (m_WatchnowAction) m_WatchnowAction();
}

void LiveInfoProxy::VodCategoryQueryFilms(VodChannelType type, const std::string& classification, int pageNum,
                                          int pageSize, Action action) {
    m_CategoryAction = std::move(action);
    std::map<int, VodQueryByCategoryRoot>& pages = VodCategoryQueryDic[type][classification];
    if (pages.contains(pageNum)) {
        if (m_CategoryAction) m_CategoryAction();
        return;
    }
    pages[pageNum] = m_InitCateRoot;
    const bool preload = VodViewManager::IsCatePre;
    if (preload && m_InitCateRoot.data) {
        std::vector<VodInfoItem>& list = VodCategoryListDic[type][classification];
        list.insert(list.end(), m_InitCateRoot.data->data.begin(), m_InitCateRoot.data->data.end());
    }
    const std::string url = VodUrl(CategoryQueryUrl, {{"channelType", ToString(type)},
                                                      {"classification", classification},
                                                      {"pageNum", std::to_string(pageNum)},
                                                      {"pageSize", std::to_string(pageSize)}});
    CategroryUriDic.emplace(url, classification);
    CategroryPageNumDic.emplace(classification, pageNum);
    m_CategoryPages[url] = CategoryPage{type, classification, pageNum, pageSize, preload};
    GetWithUrl(url, [this](bool ok, const std::string& text, const std::string& address) {
        OnResult_CategoryJson(ok, text, address);
    });
}

void LiveInfoProxy::DropCategoryPage(const std::string& url) {
    const auto found = m_CategoryPages.find(url);
    if (found == m_CategoryPages.end()) return;
    const CategoryPage page = found->second;
    m_CategoryPages.erase(found);
    auto& pages = VodCategoryQueryDic[page.type][page.classification];
    const auto entry = pages.find(page.pageNum);
    if (entry != pages.end() && !entry->second.success) pages.erase(entry);
    if (!page.preloaded) return;
    // Its placeholders were the last ones added: take as many off the end of the list.
    std::vector<VodInfoItem>& list = VodCategoryListDic[page.type][page.classification];
    int left = VodPrePageCount;
    for (auto it = list.end(); it != list.begin() && left > 0;) {
        --it;
        if (!IsPlaceholder(*it)) continue;
        it = list.erase(it);
        --left;
    }
}

void LiveInfoProxy::OnResult_CategoryJson(bool ok, const std::string& text, const std::string& url) {
    const std::string tag = TrendsTag;
    if (!ok || text.empty() || url.empty()) {
        ZVDebugger::Error(tag + " Request Json failed!");
        DropCategoryPage(url);
        return;
    }
    VodQueryByCategoryRoot root;
    try {
        root = Parse(text).get<VodQueryByCategoryRoot>();
        if (!root.success) {
            ZVDebugger::Error(tag + " DeserializeJson failed!");
            DropCategoryPage(url);
            return;
        }
    } catch (const std::exception& error) {
        ZVDebugger::Error(tag + " DeserializeJson failed! Error: " + error.what());
        DropCategoryPage(url);
        return;
    }
    const auto found = m_CategoryPages.find(url);
    if (found != m_CategoryPages.end() && root.data && !root.data->data.empty()) {
        const CategoryPage page = found->second;
        // The answer fills the page its request asked for, whatever order answers come in.
        VodCategoryQueryDic[page.type][page.classification][page.pageNum] = root;
        std::vector<VodInfoItem>& list = VodCategoryListDic[page.type][page.classification];
        const std::vector<VodInfoItem>& films = root.data->data;
        if (page.preloaded) {
            // Each film takes the next placeholder from the page's own place in the list on.
            std::size_t slot = static_cast<std::size_t>(std::max(0, page.pageNum - 1)) * static_cast<std::size_t>(std::max(0, page.pageSize));
            for (const VodInfoItem& film : films) {
                while (slot < list.size() && !IsPlaceholder(list[slot])) ++slot;
                if (slot >= list.size()) break;
                list[slot++] = film;
            }
        } else {
            // In page order: after the films of every earlier page already in the list.
            std::map<int, int>& listed = m_ListedPageFilms[page.type][page.classification];
            std::size_t at = 0;
            for (const auto& [number, count] : listed)
                if (number < page.pageNum) at += static_cast<std::size_t>(count);
            at = std::min(at, list.size());
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), films.begin(), films.end());
            listed[page.pageNum] += static_cast<int>(films.size());
        }
        int& highest = CategroryPageNumDic[page.classification];
        highest = std::max(highest, page.pageNum);
    }
    if (found != m_CategoryPages.end()) m_CategoryPages.erase(found);
    if (m_CategoryAction) m_CategoryAction();
}

void LiveInfoProxy::CategoryQuery() {
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) return;
    host->StartCoroutine([](std::shared_ptr<bool> alive, LiveInfoProxy* proxy) -> engine::Routine {
        for (int page = 1; page <= 5 && *alive; ++page) {
            proxy->VodCategoryQueryFilms(VodChannelType::CONtv, TrendsStr, page, 5, proxy->m_CategoryAction);
            co_await engine::WaitForSeconds{0.5f};
        }
    }(m_Alive, this));
}

// ------------------------------------------------------------------ watch history

std::optional<std::vector<VodHistoryItem>> LiveInfoProxy::GetVodHistoryItems() const {
    const std::string text = DataPersistence::Get<std::string>(VodHistoryInfoKey, "");
    if (text.empty()) return std::nullopt;
    try {
        return Parse(text).get<VodHistoryInfo>().Items;
    } catch (const std::exception&) {
        ZVDebugger::Error(std::string(HistoryTag) + " DeserializeJson failed!");
        return std::nullopt;
    }
}

void LiveInfoProxy::SetVodHistoryQueryJson(const std::string& id, std::int64_t timeTicks, float currentTime, bool isDelete) {
    const std::string text = DataPersistence::Get<std::string>(VodHistoryInfoKey, "");
    VodHistoryInfo info;
    if (!text.empty()) {
        try {
            info = Parse(text).get<VodHistoryInfo>();
        } catch (const std::exception& error) {
            // A history that cannot be read would block every later save: start a new one.
            ZVDebugger::Error(std::string(HistoryTag) + " DeserializeJson failed! Error: " + error.what() +
                              "; the watch history starts afresh");
            info = VodHistoryInfo{};
        }
    }
    auto& items = info.Items;
    const auto found = std::find_if(items.begin(), items.end(), [&id](const VodHistoryItem& item) { return item.id == id; });
    if (isDelete) {
        if (found != items.end()) items.erase(found);
    } else {
        VodHistoryItem entry{id, timeTicks, currentTime};
        if (found != items.end()) {
            entry.timeTicks = std::max(found->timeTicks, timeTicks);
            items.erase(found);
        }
        items.insert(items.begin(), entry);
        if (items.size() > static_cast<std::size_t>(VodHistoryFilmCount)) items.resize(VodHistoryFilmCount);
    }
    try {
        DataPersistence::Set<std::string>(VodHistoryInfoKey, nlohmann::json(info).dump());
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(HistoryTag) + " DeserializeJson failed... " + error.what());
    }
}

void LiveInfoProxy::VodHistoryQueryFilms(Action action) {
    m_HistoryQueryAction = std::move(action);
    VodHistoryItems = GetVodHistoryItems().value_or(std::vector<VodHistoryItem>{});
    if (VodHistoryItems.empty()) return;
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) {
        ZVDebugger::Error("[VodHistoryQueryJson] VodHistoryQueryJson failed! Error: no routine host");
        return;
    }
    std::string body = "{\"ids\":[";
    for (std::size_t i = 0; i < VodHistoryItems.size(); ++i) {
        if (i) body += ",";
        body += nlohmann::json(VodHistoryItems[i].id).dump();
    }
    body += "]}";
    const std::string url = SharedSettings::Domain() + FilmHistoryUrl;
    ++m_Pending;
    host->StartCoroutine([](std::shared_ptr<bool> alive, LiveInfoProxy* proxy, std::string address,
                            std::string post) -> engine::Routine {
        std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(address, std::move(post), "application/json");
        request->SetRequestHeader("Content-Type", "application/json");
        request->SetRequestHeader("Accept", "application/json");
        co_await request->SendWebRequest();
        if (!*alive) co_return;
        const long status = request->responseCode();
        if (request->result() != engine::WebRequest::Result::Success || status < 200 || status >= 300) {
            --proxy->m_Pending;
            const std::string error = request->result() == engine::WebRequest::Result::Success
                                          ? "HTTP/1.1 " + std::to_string(status)
                                          : request->error();
            engine::Debug::LogError(std::string(ProxyTag) + " PostUrlWebRequest...error = " + error);
            co_return;
        }
        const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
        co_await engine::WaitForSeconds{kHistoryAnswerWait};
        if (!*alive) co_return;
        --proxy->m_Pending;
        proxy->OnResult_HistoryJson(text);
    }(m_Alive, this, url, std::move(body)));
}

void LiveInfoProxy::OnResult_HistoryJson(const std::string& text) {
    const std::optional<VodInfoRoot> root = ReadInfoRoot(TrendsTag, true, text);
    if (!root) return;
    for (const VodInfoItem& film : root->data) VodHistoryQueryDic[film.id] = film;
    if (m_HistoryQueryAction) m_HistoryQueryAction();
}

std::string LiveInfoProxy::PostUrl(const std::string& url, const std::string& postData) {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, postData, "application/json");
    request->SetTimeout(PostTimeoutMs / 1000.0);
    if (!request->SendAndWait()) {
        engine::Debug::LogError(std::string(ProxyTag) + " PostUrl error = " + request->error());
        return {};
    }
    return request->downloadHandler() ? request->downloadHandler()->text() : std::string();
}

}  // namespace dirudu
