#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "apps/media/data/CountryGetter.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeManager.h"
#include "engine/app/Debug.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/SharedSettings.h"
#include "sdk/core/ZVDebugger.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

constexpr const char* kFailed = " Request Json failed!";
constexpr const char* kUnread = " DeserializeJson failed!";
constexpr const char* kUnreadError = " DeserializeJson failed! Error: ";
constexpr const char* kChannelParts =
    "brandingSettings,contentDetails,contentOwnerDetails,id,status,snippet,statistics,topicDetails";
constexpr const char* kVideoParts =
    "contentDetails,id,liveStreamingDetails,localizations,player,recordingDetails,snippet,statistics,status,topicDetails";

std::string Pair(const char* name, const std::string& value) {
    return std::string("&") + name + "=" + ServerConfigRequest::EncodeQueryValue(value);
}

// The answer's object, or none (logged) for a text that is no object or no JSON.
std::optional<nlohmann::json> ReadObject(const std::string& unreadTag, const std::string& text) {
    try {
        nlohmann::json json = intake::ParseJson(text);
        if (json.is_object()) return json;
        ZVDebugger::Error(unreadTag + kUnread);
    } catch (const std::exception& error) {
        ZVDebugger::Error(unreadTag + kUnreadError + error.what());
    }
    return std::nullopt;
}

}  // namespace

std::string LiveInfoProxy::YoutubeUrl(const char* path, const std::vector<std::pair<const char*, std::string>>& pairs,
                                      bool channelKey) {
    const std::string key = channelKey ? SharedSettings::YoutubeChannelKey() : SharedSettings::YoutubeKey();
    std::string url = SharedSettings::YoutubeDomain() + YoutubeApiPath + path + "?key=" + ServerConfigRequest::EncodeQueryValue(key);
    for (const auto& [name, value] : pairs) url += Pair(name, value);
    return url;
}

// --- region ---------------------------------------------------------------------------------

void LiveInfoProxy::YoutubeGetCountry() {
    Get(SharedSettings::Domain() + CountryGetter::CheckIpPath, [this](bool ok, const std::string& text) {
        const std::string tag = YoutubeCountryTag;
        if (!ok || text.empty()) {
            ZVDebugger::Error(tag + kFailed);
            return;
        }
        const std::optional<nlohmann::json> json = ReadObject(tag, text);
        if (!json) return;
        if (!json->contains("data")) {
            ZVDebugger::Error(tag + kUnread);
            return;
        }
        try {
            YoutubeManager::Region = json->get<YoutubeCountryRoot>().data.country;
        } catch (const std::exception& error) {
            ZVDebugger::Error(tag + kUnreadError + error.what());
        }
    });
}

// --- categories -----------------------------------------------------------------------------

void LiveInfoProxy::GetYoutubeVideoCategories(const std::string& country, Action action) {
    m_YoutubeCateItemAction = std::move(action);
    Get(YoutubeUrl("videoCategories", {{"part", "snippet"}, {"regionCode", country}}), [this](bool ok, const std::string& text) {
        const std::string tag = YoutubeCategoriesTag;
        if (!ok || text.empty()) {
            ZVDebugger::Error(std::string(ClassificationTag) + kFailed);
            return;
        }
        const std::optional<nlohmann::json> json = ReadObject(tag, text);
        if (!json) return;
        YoutubeVideoCategoriesRoot root;
        try {
            root = json->get<YoutubeVideoCategoriesRoot>();
        } catch (const std::exception& error) {
            ZVDebugger::Error(tag + kUnreadError + error.what());
            return;
        }
        YoutubeVideoCateItems = root;
        if (!root.items.empty()) {
            YoutubeCategoriesList.clear();
            for (YoutubeVideoCategoriesItems& item : root.items) {
                item.Type = YoutubeQueryType::Id;
                YoutubeCategoriesList.push_back(std::move(item));
            }
            InitYoutubeVideoCategoriesItem(YoutubeQueryType::All, "All");
            if (m_YoutubeCateItemAction) m_YoutubeCateItemAction();
        } else {
            InitYoutubeVideoCategoriesItem(YoutubeQueryType::All, "All");
            if (m_YoutubeCateItemAction) m_YoutubeCateItemAction();
            ZVDebugger::Error(tag + kUnread);
        }
    });
}

void LiveInfoProxy::InitYoutubeVideoCategoriesItem(YoutubeQueryType type, const std::string& str) {
    YoutubeVideoCategoriesItems item;
    item.Type = type;
    item.id = "0";
    item.snippet.title = str;
    item.snippet.assignable = true;
    if (!YoutubeVideoCateItems.items.empty()) {
        const YoutubeVideoCategoriesItems& first = YoutubeVideoCateItems.items.front();
        item.kind = first.kind;
        item.etag = first.etag;
        item.snippet.channelId = first.snippet.channelId;
    }
    YoutubeCategoriesList.insert(YoutubeCategoriesList.begin(), std::move(item));
}

// --- paged lists ----------------------------------------------------------------------------

LiveInfoProxy::YoutubeList<YoutubeSearchRoot, YoutubeSearchItems> LiveInfoProxy::SearchList() {
    return {YoutubeSearchItems, CurrentYoutubeSearchRoot, YoutubeSearchNextPageDic, m_YoutubeSearchItemsAction,
            m_YoutubeSearchGeneration};
}

LiveInfoProxy::YoutubeList<YoutubeSearchRoot, YoutubeSearchItems> LiveInfoProxy::PlaySearchList() {
    return {YoutubePlaySearchItems, CurrentYoutubePlaySearchRoot, YoutubePlaySearchNextPageDic,
            m_YoutubePlaySearchItemsAction, m_YoutubePlaySearchGeneration};
}

LiveInfoProxy::YoutubeList<YoutubeCommentRoot, YoutubeCommentItems> LiveInfoProxy::CommentList() {
    return {YoutubeCommentItems, CurrentYoutubeCommentRoot, YoutubeCommentNextPageDic, m_YoutubeCommentItemsAction,
            m_YoutubeCommentGeneration};
}

template <typename Root, typename Item>
void LiveInfoProxy::ClearList(YoutubeList<Root, Item> list) {
    list.items.clear();
    list.tokens.clear();
    list.current.reset();
    ++list.generation;
}

template <typename Root, typename Item>
bool LiveInfoProxy::HasNextPage(const std::optional<Root>& current, const std::map<std::string, bool>& tokens) {
    if (!current || current->nextPageToken.empty()) return false;
    const auto token = tokens.find(current->nextPageToken);
    return token != tokens.end() && !token->second;
}

template <typename Root, typename Item>
bool LiveInfoProxy::RequestPage(YoutubeList<Root, Item> list, const std::string& firstPageUrl, const std::string& pageUrl,
                                const char* failedTag, const char* readTag) {
    std::string token;
    if (list.current) {
        if (!HasNextPage<Root, Item>(list.current, list.tokens)) return false;
        token = list.current->nextPageToken;
        // Marked when asked for, so that a second call before the answer asks nothing more.
        list.tokens[token] = true;
    }
    const std::string& url = token.empty() ? firstPageUrl : pageUrl;
    std::string logged = url;
    if (const std::size_t key = logged.find("key="); key != std::string::npos) {
        const std::size_t end = logged.find('&', key);
        logged.erase(key, end == std::string::npos ? std::string::npos : end + 1 - key);
    }
    engine::Debug::LogError(logged);
    const std::uint64_t generation = list.generation;
    Get(url, [list, token, generation, failedTag = std::string(failedTag), readTag = std::string(readTag)](
                 bool ok, const std::string& text) {
        // An answer for a list cleared since belongs to an earlier query.
        if (generation != list.generation) return;
        if (!ok || text.empty()) {
            ZVDebugger::Error(failedTag + kFailed);
            if (!token.empty()) list.tokens[token] = false;
            return;
        }
        const std::optional<nlohmann::json> json = ReadObject(readTag, text);
        if (!json) {
            if (!token.empty()) list.tokens[token] = false;
            return;
        }
        Root root;
        try {
            root = json->template get<Root>();
        } catch (const std::exception& error) {
            ZVDebugger::Error(readTag + kUnreadError + error.what());
            if (!token.empty()) list.tokens[token] = false;
            return;
        }
        if (list.current ? token.empty() || token != list.current->nextPageToken : !token.empty()) return;
        if (!root.nextPageToken.empty() && !list.tokens.count(root.nextPageToken)) list.tokens[root.nextPageToken] = false;
        list.items.insert(list.items.end(), root.items.begin(), root.items.end());
        list.current = std::move(root);
        if (list.action) list.action();
    });
    return true;
}

namespace {

std::vector<std::pair<const char*, std::string>> SearchPairs(bool isSearchId, const std::string& id) {
    std::vector<std::pair<const char*, std::string>> pairs{{"part", "snippet"},
                                                           {"maxResults", std::to_string(LiveInfoProxy::YoutubeMaxResults)}};
    if (isSearchId) {
        pairs.emplace_back("type", "video");
        pairs.emplace_back("videoCategoryId", id);
    } else {
        pairs.emplace_back("q", id);
    }
    return pairs;
}

}  // namespace

void LiveInfoProxy::GetYoutubeSearchVideoInfo(bool isSearchId, const std::string& id, Action action) {
    const std::string base = YoutubeUrl("search", SearchPairs(isSearchId, id));
    const std::string token = CurrentYoutubeSearchRoot ? CurrentYoutubeSearchRoot->nextPageToken : std::string();
    const Action previous = m_YoutubeSearchItemsAction;
    m_YoutubeSearchItemsAction = std::move(action);
    if (!RequestPage(SearchList(), base + Pair("regionCode", YoutubeManager::Region),
                     base + Pair("pageToken", token) + Pair("regionCode", YoutubeManager::Region), YoutubeVideoInfoTag,
                     YoutubeVideoInfoTag))
        m_YoutubeSearchItemsAction = previous;
}

void LiveInfoProxy::ClearYoutubeSearchItems() { ClearList(SearchList()); }

bool LiveInfoProxy::IsYoutubeSearchLoadNextPageToken() const {
    return HasNextPage<YoutubeSearchRoot, dirudu::YoutubeSearchItems>(CurrentYoutubeSearchRoot, YoutubeSearchNextPageDic);
}

void LiveInfoProxy::GetYoutubePlaySearchVideoInfo(bool isSearchId, const std::string& id, Action action) {
    const std::string base = YoutubeUrl("search", SearchPairs(isSearchId, id));
    const std::string token = CurrentYoutubePlaySearchRoot ? CurrentYoutubePlaySearchRoot->nextPageToken : std::string();
    const Action previous = m_YoutubePlaySearchItemsAction;
    m_YoutubePlaySearchItemsAction = std::move(action);
    if (!RequestPage(PlaySearchList(), base + Pair("regionCode", YoutubeManager::Region),
                     base + Pair("pageToken", token) + Pair("regionCode", YoutubeManager::Region), YoutubeVideoInfoTag,
                     YoutubeVideoInfoTag))
        m_YoutubePlaySearchItemsAction = previous;
}

void LiveInfoProxy::ClearYoutubePlaySearchItems() { ClearList(PlaySearchList()); }

bool LiveInfoProxy::IsYoutubePlaySearchLoadNextPageToken() const {
    return HasNextPage<YoutubeSearchRoot, dirudu::YoutubeSearchItems>(CurrentYoutubePlaySearchRoot,
                                                                      YoutubePlaySearchNextPageDic);
}

void LiveInfoProxy::GetYoutubuComment(const std::string& idStr, Action action) {
    const std::string token = CurrentYoutubeCommentRoot ? CurrentYoutubeCommentRoot->nextPageToken : std::string();
    const auto url = [&](const std::string& pageToken) {
        return YoutubeUrl("commentThreads", {{"part", "snippet"},
                                             {"maxResults", std::to_string(YoutubeMaxResults)},
                                             {"pageToken", pageToken},
                                             {"videoId", idStr}});
    };
    const Action previous = m_YoutubeCommentItemsAction;
    m_YoutubeCommentItemsAction = std::move(action);
    if (!RequestPage(CommentList(), url(""), url(token), YoutubeVideoInfoTag, YoutubeCommentTag))
        m_YoutubeCommentItemsAction = previous;
}

void LiveInfoProxy::ClearYoutubeCommentItems() { ClearList(CommentList()); }

bool LiveInfoProxy::IsYoutubeCommentLoadNextPageToken() const {
    return HasNextPage<YoutubeCommentRoot, dirudu::YoutubeCommentItems>(CurrentYoutubeCommentRoot, YoutubeCommentNextPageDic);
}

// --- details --------------------------------------------------------------------------------

template <typename Root>
void LiveInfoProxy::RequestDetails(const std::string& idStr, Action action, const std::string& url,
                                   std::map<std::string, Root>& cache, std::map<std::string, std::vector<Action>>& waiting) {
    if (idStr.empty()) return;
    if (cache.count(idStr)) {
        // Only the asking caller: earlier ones were called when the answer came.
        if (action) action();
        return;
    }
    if (action) waiting[idStr].push_back(std::move(action));
    Get(url, [&cache, &waiting](bool ok, const std::string& text) {
        const std::string tag = BloggerInfoTag;
        if (!ok || text.empty()) {
            ZVDebugger::Error(tag + kFailed);
            return;
        }
        const std::optional<nlohmann::json> json = ReadObject(tag, text);
        if (!json) return;
        Root root;
        try {
            root = json->template get<Root>();
        } catch (const std::exception& error) {
            ZVDebugger::Error(tag + kUnreadError + error.what());
            return;
        }
        if (root.items.empty()) {
            ZVDebugger::Error(tag + kUnread);
            return;
        }
        const std::string id = root.items.front().id;
        if (cache.count(id)) return;
        cache.emplace(id, std::move(root));
        // Each caller once: the callbacks are taken out before they run.
        std::vector<Action> callbacks;
        if (const auto found = waiting.find(id); found != waiting.end()) {
            callbacks = std::move(found->second);
            waiting.erase(found);
        }
        for (const Action& callback : callbacks) callback();
    });
}

void LiveInfoProxy::GetBloggerInfo(const std::string& idStr, Action action) {
    RequestDetails(idStr, std::move(action), YoutubeUrl("channels", {{"part", kChannelParts}, {"id", idStr}}, true),
                   BloggerInfoDic, m_BloggerActionDic);
}

void LiveInfoProxy::GetYoutubeVideoInfo(const std::string& idStr, Action action) {
    RequestDetails(idStr, std::move(action), YoutubeUrl("videos", {{"part", kVideoParts}, {"id", idStr}}),
                   YoutubeVideoInfoDic, m_YoutubeVideoInfoActionDic);
}

}  // namespace dirudu
