#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/media/data/AdvertRecords.h"
#include "apps/media/data/LiveRecords.h"
#include "apps/media/data/VodRecords.h"
#include "apps/media/online/YoutubeRecords.h"
#include "mvc/Proxy.h"

namespace dirudu {

class Disposable;

// A map by name that keeps the order in which names were added, as the views show channels
// in the order of the answer.
template <typename Value>
class NamedMap {
public:
    using Entry = std::pair<std::string, Value>;

    Value* Find(const std::string& name) {
        for (Entry& entry : m_Entries)
            if (entry.first == name) return &entry.second;
        return nullptr;
    }
    const Value* Find(const std::string& name) const { return const_cast<NamedMap*>(this)->Find(name); }
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    // Adds the value under a new name; false, nothing changed, when the name is taken.
    bool Add(std::string name, Value value) {
        if (Contains(name)) return false;
        m_Entries.emplace_back(std::move(name), std::move(value));
        return true;
    }
    bool Remove(const std::string& name) {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
            if (it->first == name) {
                m_Entries.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { m_Entries.clear(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

// The media centre's data service in the facade "LiveModule": it sends the media requests,
// keeps each answer in a cache the views read directly and then raises the asking view's
// callback. One callback slot per kind of request: a later call replaces an earlier caller's
// callback. A failed request raises no callback and leaves the caches as they were. Main thread.
class LiveInfoProxy : public mvc::Proxy {
public:
    using Action = std::function<void()>;
    using TypeAction = std::function<void(VodChannelType)>;

    static constexpr const char* NAME = "LiveInfoProxy";
    static constexpr const char* TrendsStr = "Trends";
    static constexpr const char* LiveProgramUrl = "/api/dirudu/v1/isc/live/media/channel";
    static constexpr const char* ClassificationUrl = "/api/dirudu/v1/isc/media/demand/classification";
    static constexpr const char* CategoryQueryUrl = "/api/dirudu/v1/isc/media/demand/classification/videos";
    static constexpr const char* RecommendUrl = "/api/dirudu/v1/isc/media/demand/recommend";
    static constexpr const char* FilmQueryUrl = "/api/dirudu/v1/isc/media/demand/film";
    static constexpr const char* Film2RecommendUrl = "/api/dirudu/v1/isc/media/demand/related/film";
    static constexpr const char* FilmHistoryUrl = "/api/dirudu/v1/isc/media/demand/film/ids";
    static constexpr const char* ClassificationTag = "[OnResult_ClassificationJson]";
    static constexpr const char* TrendsTag = "[OnResult_TrendsJson]";
    static constexpr const char* WatchnowTag = "[OnResult_VodRequestWatchnowJson]";
    static constexpr const char* HistoryTag = "[SetVodHistoryQueryJson]";
    static constexpr const char* VodHistoryInfoKey = "VodHistoryInfo";
    static constexpr int VodPrePageCount = 100;
    static constexpr int VodHistoryFilmCount = 20;
    static constexpr int WatchnowPageSize = 48;
    static constexpr int PostTimeoutMs = 80000;
    static constexpr const char* LiveProgramTag = "[OnResult_LiveProgramJson]";
    static constexpr const char* ProxyTag = "[LiveInfoProxy]";
    // The name a channel "Bloody" is kept under.
    static constexpr const char* BloodyChannelName = "Bloody Disgusting";

    // Sends the start-up requests at once, the online-video region's among them.
    LiveInfoProxy();
    ~LiveInfoProxy() override;
    LiveInfoProxy(const LiveInfoProxy&) = delete;
    LiveInfoProxy& operator=(const LiveInfoProxy&) = delete;

    // The start-up requests: the classification names, the placeholder category page, the
    // country, then the live channels of "US" with an empty callback.
    void InitTVCategoryNameDic();
    // The classification names: "Trends" first, then the answer's, one list for every channel
    // type; the classification action follows.
    void RequestClassificationJson(const std::string& url);
    void OnResult_ClassificationJson(bool ok, const std::string& text);
    void LivePrograms(const std::string& countryCode, Action action);
    void LiveProgramJson(const std::string& countryCode, const std::string& url);

    NamedMap<ChannelInfo>& GetChannelInfoDic() { return ChannelInfoDic; }
    NamedMap<ProgramInfo>& GetProgramInfoDic() { return ProgramInfoDic; }
    int GetChannelInfoCount() const { return static_cast<int>(ChannelInfoDic.size()); }
    int GetProgramInfoCount() const { return static_cast<int>(ProgramInfoDic.size()); }
    // False when there is no guide for the channel; else removes the programme when present.
    bool DeleteTimeOutProgramItem(const std::string& tvName, const ProgramInfoItem& item);

    // The XMLTV path: a channel-list file whose channels name their guides.
    void SetXmlAction(Action action) { m_XmlAciton = std::move(action); }
    void RequestJson(const std::string& url);
    void RequestXml(const std::string& url);
    // Reads an XMLTV document's programmes into the guide of its first channel's display name.
    bool DeserializeXml(const std::string& xml);
    // Reads the XMLTV file at the path into the guide of the name, skipping programmes already over.
    bool DeserializeXml(const std::string& path, const std::string& name);

    void Refresh() {}
    void ONTest() {}

    // --- the video-on-demand catalogue; answers are kept under the channel type of their request ---
    // The placeholder page: not successful, VodPrePageCount films named "Film Name" without id.
    void InitVodQueryByCategoryRoot();
    // Recommended films; the action gets the type of the latest such request.
    void GetRequestTrendsData(VodChannelType type, TypeAction action);
    void VodQueryFilms(VodChannelType type, const std::string& queryStr, TypeAction action);
    // Films related to a film; an answer for a film that a later request replaced is dropped.
    void RequestRelatedFilm(VodChannelType type, const std::string& filmId, Action action);
    void VodRequestWatchnowFilms(VodChannelType type, Action action);
    // A page of a classification's films. A page asked for before raises the action at once; a
    // page whose request failed may be asked for again.
    void VodCategoryQueryFilms(VodChannelType type, const std::string& classification, int pageNum, int pageSize,
                               Action action);
    // Pages 1 to 5 of "Trends" of CONtv, five films each, one request every 0.5 s.
    void CategoryQuery();
    // The films of the stored watch history, by a POST of their ids; nothing is sent for an
    // empty history.
    void VodHistoryQueryFilms(Action action);
    // Saves a film's progress (or removes it), most recent first, at most VodHistoryFilmCount.
    void SetVodHistoryQueryJson(const std::string& id, std::int64_t timeTicks, float currentTime, bool isDelete);
    // The stored history, none when nothing (readable) is stored.
    std::optional<std::vector<VodHistoryItem>> GetVodHistoryItems() const;
    // A POST of JSON that blocks until the answer, at most PostTimeoutMs; the answer's text, empty
    // on failure. Blocks the calling main thread: nothing in the media centre calls it.
    std::string PostUrl(const std::string& url, const std::string& postData);

    // --- video adverts ---
    // The bid request of a film at the advert exchange: its genre and title, the fixed terms
    // (VAST, 3 slots of at most 120 s, a 1920 × 1080 player) and the phone's address.
    static std::string CreateVodUrl(const std::string& typeStr, const std::string& title);
    // Asks the exchange; the action follows once the answer's advert addresses are read.
    void RequestAdXml(const std::string& url, Action action);
    // Reads the first media file address of every Ad into AdvertAdUrls; false on any error (the
    // entries read before it stay).
    bool AnalysisJson(const std::string& xml);
    bool InitXml(const std::string& xml);
    // The whole VAST document as records; throws std::runtime_error when a required element is missing.
    VAST ResultVAST(const std::string& xml);
    void OnResult_AdXml(bool ok, const std::string& text);

    static constexpr const char* AdExchangePath = "/v1/s2s-hb";
    static constexpr const char* AdSiteId = "838";
    static constexpr const char* AdAppBundle = "zelvo.google.play";
    static constexpr const char* AdStoreId = "ai.zelvo.dirudu.universal";

    std::vector<AdvertInfo> AdvertCuePoints;
    std::vector<AdUrl> AdvertAdUrls;
    Action m_AdUrlAction;

    void OnResult_TrendsJson(VodChannelType type, bool ok, const std::string& text);
    void OnResult_QueryJson(VodChannelType type, bool ok, const std::string& text);
    void OnResult_RelatedJson(VodChannelType type, const std::string& filmId, bool ok, const std::string& text);
    void OnResult_VodRequestWatchnowJson(bool ok, const std::string& text);
    void OnResult_CategoryJson(bool ok, const std::string& text, const std::string& url);
    void OnResult_HistoryJson(const std::string& text);

    // Answers not yet handled, for callers that wait for quiet.
    int PendingRequestCount() const { return m_Pending; }

    // The handlers of the answers, as the HTTP layer hands them over.
    void OnResult_LiveProgramJson(bool ok, const std::string& text);
    void OnResult_ChannelListJson(bool ok, const std::string& text);
    void OnResult_Xml(bool ok, const std::string& text);

    NamedMap<ChannelInfo> ChannelInfoDic;
    NamedMap<ProgramInfo> ProgramInfoDic;
    // The category requests by classification, filled by the classification answer; the main
    // view's tabs wait for it through the one stored classification action.
    std::map<std::string, std::string> CategroryUriDic;
    std::map<VodChannelType, std::vector<std::string>> VodClassficationDic;
    Action m_ClassificationUrlAction;

    std::map<VodChannelType, VodInfoRoot> VodTrendsDic;
    std::map<VodChannelType, VodInfoRoot> VodRelatedDic;
    std::map<VodChannelType, VodInfoRoot> VodQueryFilmsDic;
    std::vector<VodInfoItem> VodWatchnowList;
    std::map<VodChannelType, std::map<std::string, std::map<int, VodQueryByCategoryRoot>>> VodCategoryQueryDic;
    VodQueryByCategoryRoot m_InitCateRoot;
    std::map<VodChannelType, std::map<std::string, std::vector<VodInfoItem>>> VodCategoryListDic;
    std::map<std::string, VodInfoItem> VodHistoryQueryDic;
    std::vector<VodHistoryItem> VodHistoryItems;
    // The highest page number stored per classification.
    static inline std::map<std::string, int> CategroryPageNumDic;

    TypeAction m_TrendsAction, m_QueryAction;
    VodChannelType m_TrendsType = VodChannelType::CONtv, m_QueryType = VodChannelType::CONtv;
    Action m_RelatedAction, m_WatchnowAction, m_CategoryAction, m_HistoryQueryAction;

    // --- the online-video service (its v3 data API under the setting's base address) ---
    static constexpr const char* YoutubeApiPath = "/youtube/v3/";
    static constexpr int YoutubeMaxResults = 50;
    static constexpr const char* YoutubeCountryTag = "[OnResult_YoutubeGetCountry]";
    static constexpr const char* YoutubeCategoriesTag = "[OnResult_YoutubeCategories]";
    static constexpr const char* YoutubeVideoInfoTag = "[OnResult_YoutubeVideoInfo]";
    static constexpr const char* YoutubeCommentTag = "[OnResult_YoutubeComment]";
    static constexpr const char* BloggerInfoTag = "[OnResult_BloggerInfo]";

    // The region by the check-IP endpoint; the answer's country becomes the region, whatever it is.
    void YoutubeGetCountry();
    void GetYoutubeVideoCategories(const std::string& country, Action action);
    // A chip of its own first, its texts taken from the last category answer.
    void InitYoutubeVideoCategoriesItem(YoutubeQueryType type, const std::string& str);
    // The first page of a query by category id or text, then its next pages while it has one
    // not asked for; a page is asked for once, and an answer for a list cleared since is dropped.
    void GetYoutubeSearchVideoInfo(bool isSearchId, const std::string& id, Action action);
    void ClearYoutubeSearchItems();
    bool IsYoutubeSearchLoadNextPageToken() const;
    void GetYoutubePlaySearchVideoInfo(bool isSearchId, const std::string& id, Action action);
    void ClearYoutubePlaySearchItems();
    bool IsYoutubePlaySearchLoadNextPageToken() const;
    void GetYoutubuComment(const std::string& idStr, Action action);
    void ClearYoutubeCommentItems();
    bool IsYoutubeCommentLoadNextPageToken() const;
    // Cached for the run. A cached id calls the caller at once; else every caller waiting for the
    // id is called once when it arrives.
    void GetBloggerInfo(const std::string& idStr, Action action);
    void GetYoutubeVideoInfo(const std::string& idStr, Action action);

    YoutubeVideoCategoriesRoot YoutubeVideoCateItems;
    std::vector<YoutubeVideoCategoriesItems> YoutubeCategoriesList;
    std::vector<dirudu::YoutubeSearchItems> YoutubeSearchItems;
    std::vector<dirudu::YoutubeSearchItems> YoutubePlaySearchItems;
    std::vector<dirudu::YoutubeCommentItems> YoutubeCommentItems;
    std::optional<YoutubeSearchRoot> CurrentYoutubeSearchRoot;
    std::optional<YoutubeSearchRoot> CurrentYoutubePlaySearchRoot;
    std::optional<YoutubeCommentRoot> CurrentYoutubeCommentRoot;
    // Each page token seen, with whether its page has been asked for.
    std::map<std::string, bool> YoutubeSearchNextPageDic;
    std::map<std::string, bool> YoutubePlaySearchNextPageDic;
    std::map<std::string, bool> YoutubeCommentNextPageDic;
    Action m_YoutubeCateItemAction, m_YoutubeSearchItemsAction, m_YoutubePlaySearchItemsAction, m_YoutubeCommentItemsAction;
    std::map<std::string, BloggerRoot> BloggerInfoDic;
    std::map<std::string, std::vector<Action>> m_BloggerActionDic;
    std::map<std::string, YoutubeVideoRoot> YoutubeVideoInfoDic;
    std::map<std::string, std::vector<Action>> m_YoutubeVideoInfoActionDic;

private:
    enum class XmlSource { Markup, Path };
    bool ReadXml(const std::string& source, XmlSource kind, const std::string* name);
    void Get(const std::string& url, std::function<void(bool, const std::string&)> handler);
    void GetWithUrl(const std::string& url, std::function<void(bool, const std::string&, const std::string&)> handler);
    // Address of a catalogue request: the domain, the path and the pairs, each value percent-encoded.
    static std::string VodUrl(const char* path, const std::vector<std::pair<const char*, std::string>>& pairs);
    // Films of a list answer; none (logged with the tag) for a failed or unreadable one.
    static std::optional<VodInfoRoot> ReadInfoRoot(const char* tag, bool ok, const std::string& text);
    // Takes a failed page back out, so that it can be asked for again.
    void DropCategoryPage(const std::string& url);


    // One paged online-video list: its items, current root, tokens and callback, and the number of
    // its query, raised by each clearing, so that answers of an earlier query are dropped.
    template <typename Root, typename Item>
    struct YoutubeList {
        std::vector<Item>& items;
        std::optional<Root>& current;
        std::map<std::string, bool>& tokens;
        Action& action;
        std::uint64_t& generation;
    };
    template <typename Root, typename Item>
    static void ClearList(YoutubeList<Root, Item> list);
    template <typename Root, typename Item>
    static bool HasNextPage(const std::optional<Root>& current, const std::map<std::string, bool>& tokens);
    // Asks for the list's next page (or its first); false when there is none to ask for.
    template <typename Root, typename Item>
    bool RequestPage(YoutubeList<Root, Item> list, const std::string& firstPageUrl, const std::string& pageUrl,
                     const char* failedTag, const char* readTag);
    template <typename Root>
    void RequestDetails(const std::string& idStr, Action action, const std::string& url, std::map<std::string, Root>& cache,
                        std::map<std::string, std::vector<Action>>& waiting);
    YoutubeList<YoutubeSearchRoot, dirudu::YoutubeSearchItems> SearchList();
    YoutubeList<YoutubeSearchRoot, dirudu::YoutubeSearchItems> PlaySearchList();
    YoutubeList<YoutubeCommentRoot, dirudu::YoutubeCommentItems> CommentList();
    // The address of a request: the base address, the path, the key and the pairs, values
    // percent-encoded.
    static std::string YoutubeUrl(const char* path, const std::vector<std::pair<const char*, std::string>>& pairs,
                                  bool channelKey = false);
    std::uint64_t m_YoutubeSearchGeneration = 0, m_YoutubePlaySearchGeneration = 0, m_YoutubeCommentGeneration = 0;

    Action m_LiveProgramAction;
    Action m_XmlAciton;
    struct Request {
        std::unique_ptr<Disposable> requestor;
        bool done = false;
    };
    // A category page in flight, by its request address.
    struct CategoryPage {
        VodChannelType type = VodChannelType::CONtv;
        std::string classification;
        int pageNum = 0;
        int pageSize = 0;
        bool preloaded = false;
    };
    std::map<std::string, CategoryPage> m_CategoryPages;
    // Films of each answered page in the list (for the order of the list without pre-load).
    std::map<VodChannelType, std::map<std::string, std::map<int, int>>> m_ListedPageFilms;
    std::string m_RelatedFilmId;
    // Cleared when the service goes, so that a routine still running on the shared host stops.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::list<Request> m_Requests;
    int m_Pending = 0;
};

}  // namespace dirudu
