#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/media/data/LiveRecords.h"
#include "mvc/Proxy.h"

namespace dirudu {

class HttpRequestor;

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

    static constexpr const char* NAME = "LiveInfoProxy";
    static constexpr const char* TrendsStr = "Trends";
    static constexpr const char* LiveProgramUrl = "/api/dirudu/v1/isc/live/media/channel";
    static constexpr const char* ClassificationUrl = "/api/dirudu/v1/isc/media/demand/classification";
    static constexpr const char* ClassificationTag = "[OnResult_ClassificationJson]";
    static constexpr const char* LiveProgramTag = "[OnResult_LiveProgramJson]";
    static constexpr const char* ProxyTag = "[LiveInfoProxy]";
    // The name a channel "Bloody" is kept under.
    static constexpr const char* BloodyChannelName = "Bloody Disgusting";

    // Sends the start-up requests at once.
    LiveInfoProxy();
    ~LiveInfoProxy() override;
    LiveInfoProxy(const LiveInfoProxy&) = delete;
    LiveInfoProxy& operator=(const LiveInfoProxy&) = delete;

    // The start-up requests: the classification names, then the live channels of "US" with an
    // empty callback.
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

private:
    enum class XmlSource { Markup, Path };
    bool ReadXml(const std::string& source, XmlSource kind, const std::string* name);
    void Get(const std::string& url, std::function<void(bool, const std::string&)> handler);

    Action m_LiveProgramAction;
    Action m_XmlAciton;
    struct Request {
        std::unique_ptr<HttpRequestor> requestor;
        bool done = false;
    };
    std::list<Request> m_Requests;
    int m_Pending = 0;
};

}  // namespace dirudu
