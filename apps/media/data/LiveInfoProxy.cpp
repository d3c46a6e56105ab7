/*
 * Fetches live-TV data over HTTP, turns the JSON and XMLTV answers into the channel and guide
 * caches, and then raises the stored callback. Requests go out through Get or GetWithUrl, which
 * keep each requester in m_Requests until a later request finds it finished. The live programme
 * answer replaces both caches in one step. The channel-list path replaces the channels only, then
 * requests one guide per channel, and ReadXml adds each guide's programmes to ProgramInfoDic.
 * Parse errors arrive as exceptions, are logged in the handler or in ReadXml, and stop the
 * callback.
 */
#include "apps/media/data/LiveInfoProxy.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "apps/media/data/LiveConvert.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/http/HttpRequestor.h"
#include "framework/http/HttpRequestorCategoryFilm.h"
#include "framework/settings/SharedSettings.h"
#include "sdk/core/ZVDebugger.h"
#include "intake/JsonDepth.h"

namespace dirudu {

// Requests start inside the constructor body; this works because every member, even m_Requests
// declared near the end of the class, is already initialised by then.
LiveInfoProxy::LiveInfoProxy() : mvc::Proxy(NAME) { InitTVCategoryNameDic(); }

// The flag is written through the shared pointer, so a holder of a copy still reads false after
// this object is gone.
LiveInfoProxy::~LiveInfoProxy() { *m_Alive = false; }

void LiveInfoProxy::InitTVCategoryNameDic() {
    // The country is asked here, not once at construction: a main view that runs this again while it
    // waits for the category names asks for the country again too.
    RequestClassificationJson(ClassificationUrl);
    InitVodQueryByCategoryRoot();
    YoutubeGetCountry();
    // This call also fills the single live callback slot, so running the start-up requests again
    // replaces a view's waiting live callback with the empty ONTest.
    LivePrograms("US", [this] { ONTest(); });
}

void LiveInfoProxy::RequestClassificationJson(const std::string& url) {
    Get(SharedSettings::Domain() + url, [this](bool ok, const std::string& text) { OnResult_ClassificationJson(ok, text); });
}

void LiveInfoProxy::OnResult_ClassificationJson(bool ok, const std::string& text) {
    const std::string tag = ClassificationTag;
    if (!ok || text.empty()) {
        ZVDebugger::Error(tag + " Request Json failed!");
        return;
    }
    try {
        const nlohmann::json root = intake::ParseJson(text);
        // A missing "success" counts as false. A root that is not an object makes value() throw,
        // which ends in the catch below.
        if (!root.value("success", false)) {
            ZVDebugger::Error(tag + " DeserializeJson failed!");
            return;
        }
        // The list is completed before the dictionary is cleared, so a name that is not a string
        // throws while the old names are still in place. With data ["Action","Drama"] each of the
        // three types gets Trends, Action, Drama; without a data array each gets Trends alone.
        std::vector<std::string> names{TrendsStr};
        if (const auto data = root.find("data"); data != root.end() && data->is_array())
            for (const nlohmann::json& name : *data) names.push_back(name.get<std::string>());
        VodClassficationDic.clear();
        for (const VodChannelType type : {VodChannelType::CONtv, VodChannelType::Bloody, VodChannelType::RealMadrid})
            VodClassficationDic[type] = names;
        // Raised last, when all three types hold the new list. The slot is not emptied, so a
        // repeated request raises the same action again.
        if (m_ClassificationUrlAction) m_ClassificationUrlAction();
    } catch (const std::exception& error) {
        ZVDebugger::Error(tag + " DeserializeJson failed! Error: " + error.what());
    }
}

// The action is stored before the request is sent, because the handler takes it from the slot when
// the answer comes.
void LiveInfoProxy::LivePrograms(const std::string& countryCode, Action action) {
    m_LiveProgramAction = std::move(action);
    LiveProgramJson(countryCode, LiveProgramUrl);
}

void LiveInfoProxy::LiveProgramJson(const std::string& countryCode, const std::string& url) {
    // The country code is added as it stands, without percent-encoding, so callers must pass one
    // that is valid in a query, such as US.
    Get(SharedSettings::Domain() + url + "?" + "countryCode=" + countryCode,
        [this](bool ok, const std::string& text) { OnResult_LiveProgramJson(ok, text); });
}

void LiveInfoProxy::Get(const std::string& url, std::function<void(bool, const std::string&)> handler) {
    // Answered requesters go here, never while their own answer is being handled.
    m_Requests.remove_if([](const Request& request) { return request.done; });
    // A std::list keeps its elements in place while others are added or removed, so the pointer
    // captured below stays valid until this entry itself is removed. A vector would move its
    // entries as it grows.
    Request& request = m_Requests.emplace_back();
    auto requestor = std::make_unique<HttpRequestor>(url);
    // The reference is taken before the move empties the local pointer. The list owns the
    // requester before it is started, so it outlives this call.
    HttpRequestor& sending = *requestor;
    request.requestor = std::move(requestor);
    ++m_Pending;
    sending.DoRequest([this, entry = &request, handler = std::move(handler)](bool ok, const std::string& text) {
        // Lowered before the handler runs, so a handler that reads the count does not find its own
        // answer in it.
        --m_Pending;
        handler(ok, text);
        // Set only after the handler returns. A handler may call Get itself, as the channel list
        // does for its guides, and the clean-up there would otherwise destroy the requester whose
        // callback is still running.
        entry->done = true;
    });
}

// Keeps the same books as Get, in the same order, but uses a requester that also hands an address
// to the handler, so that an answer can be matched to its request.
void LiveInfoProxy::GetWithUrl(const std::string& url,
                               std::function<void(bool, const std::string&, const std::string&)> handler) {
    m_Requests.remove_if([](const Request& request) { return request.done; });
    Request& request = m_Requests.emplace_back();
    auto requestor = std::make_unique<HttpRequestorCategoryFilm>(url);
    HttpRequestorCategoryFilm& sending = *requestor;
    request.requestor = std::move(requestor);
    ++m_Pending;
    sending.DoRequest([this, entry = &request, handler = std::move(handler)](bool ok, const std::string& text,
                                                                            const std::string& address) {
        --m_Pending;
        handler(ok, text, address);
        entry->done = true;
    });
}

void LiveInfoProxy::OnResult_LiveProgramJson(bool ok, const std::string& text) {
    const std::string tag = LiveProgramTag;
    if (!ok || text.empty()) {
        ZVDebugger::Error(tag + " Request Json failed!");
        return;
    }
    try {
        // The whole answer is converted before a cache is touched, so a malformed one throws here
        // and leaves the previous channels and guides.
        const LiveProgramRoot root = intake::ParseJson(text).get<LiveProgramRoot>();
        // An answer that says it failed is not applied: its data cannot be trusted and the
        // caller would take it for fresh channels.
        if (!root.success) {
            ZVDebugger::Error(tag + " DeserializeJson failed!");
            return;
        }
        // A successful answer without data keeps the caches as they are and still raises the
        // action below.
        if (root.data) {
            ChannelInfoDic.Clear();
            ProgramInfoDic.Clear();
            for (const ProgramInfoRoot& channel : *root.data) {
                // Renamed before any lookup, so that both caches use the same key. An answer
                // listing "Bloody" and also "Bloody Disgusting" therefore counts as one repeated
                // channel.
                const std::string name = channel.channelName == "Bloody" ? BloodyChannelName : channel.channelName;
                // The first entry of a repeated name supplies the channel record; later ones do
                // not overwrite it.
                if (!ChannelInfoDic.Contains(name)) {
                    ChannelInfo info;
                    // A missing id becomes an empty string, not "0"; an id of 42 becomes "42".
                    info.Channel_Id = channel.channelId ? std::to_string(*channel.channelId) : std::string();
                    info.Channel_Name = name;
                    info.Channel_IconUrl = channel.channelIcon;
                    info.ProgramRefreshTime = channel.programmeDate;
                    info.CopyRightProtection = channel.copyrightProtection;
                    info.Hls = channel.channelUrl;
                    ChannelInfoDic.Add(name, std::move(info));
                }
                // Checked apart from the channel record: if a name comes twice and only the second
                // entry has programmes, the record is the first one's and the guide the second
                // one's.
                if (!ProgramInfoDic.Contains(name) && channel.programmes) {
                    ProgramInfo guide;
                    for (const ProgrammesItem& programme : *channel.programmes)
                        guide.ProgramInfoItems.push_back({programme.startTime, programme.endTime, programme.title});
                    ProgramInfoDic.Add(name, std::move(guide));
                }
            }
        }
        ZVDebugger::Info(tag + " channels = " + std::to_string(ChannelInfoDic.size()));
        if (m_LiveProgramAction) m_LiveProgramAction();
    } catch (const std::exception& error) {
        ZVDebugger::Error(tag + " DeserializeJson failed! Error: " + error.what());
    }
}

bool LiveInfoProxy::DeleteTimeOutProgramItem(const std::string& tvName, const ProgramInfoItem& item) {
    ProgramInfo* guide = ProgramInfoDic.Find(tvName);
    if (!guide) return false;
    auto& items = guide->ProgramInfoItems;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (*it == item) {
            // Erasing invalidates the iterator, so the loop must end here. Of several equal
            // programmes only the first goes, and true is returned even when none matched.
            items.erase(it);
            break;
        }
    return true;
}

void LiveInfoProxy::RequestJson(const std::string& url) {
    Get(url, [this](bool ok, const std::string& text) { OnResult_ChannelListJson(ok, text); });
}

void LiveInfoProxy::OnResult_ChannelListJson(bool ok, const std::string& text) {
    const std::string tag = ProxyTag;
    if (!ok) {
        ZVDebugger::Error(tag + " Request Json failed!");
        return;
    }
    ChannelInfoItems items;
    if (text.empty()) {
        ZVDebugger::Error("Result string is null or empty!");
        ZVDebugger::Error(tag + " DeserializeJson failed!");
        return;
    }
    try {
        const nlohmann::json json = intake::ParseJson(text);
        // The JSON text null parses without an error, so it needs a check of its own.
        if (json.is_null()) {
            ZVDebugger::Error("DeserializeJson failed!");
            ZVDebugger::Error(tag + " DeserializeJson failed!");
            return;
        }
        items = json.get<ChannelInfoItems>();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("DeserializeJson failed! Error: ") + error.what());
        ZVDebugger::Error(tag + " DeserializeJson failed!");
        return;
    }
    // Reached only with a fully converted list, so an unreadable answer keeps the old channels.
    // The guides are not cleared here.
    ChannelInfoDic.Clear();
    for (ChannelInfo& channel : items.channelInfos) {
        // The name is copied first, because the channel is moved into the call and the messages
        // below still need it.
        const std::string name = channel.Channel_Name;
        if (!ChannelInfoDic.Add(name, std::move(channel))) {
            // The channels added before the repeated name stay.
            ZVDebugger::Error("DeserializeJson failed! Error: the channel " + name + " is listed twice");
            ZVDebugger::Error(tag + " DeserializeJson failed!");
            break;
        }
    }
    // Addresses are copied out before the first request, so the sending loop holds no iterator
    // into the channel cache. After a repeated name this still runs for the channels that were
    // kept.
    std::vector<std::string> guides;
    for (const auto& [name, channel] : ChannelInfoDic) guides.push_back(channel.Program_ListUrl);
    for (const std::string& url : guides) {
        ZVDebugger::Info(tag + " DeserializeXml url = " + url);
        RequestXml(url);
    }
}

void LiveInfoProxy::RequestXml(const std::string& url) {
    Get(url, [this](bool ok, const std::string& text) { OnResult_Xml(ok, text); });
}

void LiveInfoProxy::OnResult_Xml(bool ok, const std::string& text) {
    const std::string tag = ProxyTag;
    if (!ok) {
        ZVDebugger::Error(tag + " Request Xml failed!");
        return;
    }
    if (!DeserializeXml(text)) ZVLogger::Error(tag + " DeserializeXml failed!");
}

// The name pointer settles two things in ReadXml: where the guide's key comes from and whether
// ended programmes are skipped. Null means the document's own channel name and every programme
// kept.
bool LiveInfoProxy::DeserializeXml(const std::string& xml) { return ReadXml(xml, XmlSource::Markup, nullptr); }

bool LiveInfoProxy::DeserializeXml(const std::string& path, const std::string& name) {
    return ReadXml(path, XmlSource::Path, &name);
}

bool LiveInfoProxy::ReadXml(const std::string& source, XmlSource kind, const std::string* name) {
    if (source.empty()) {
        ZVDebugger::Error("DeserializeXml failed! Result string is null or empty!");
        return false;
    }
    try {
        pugi::xml_document document;
        // No document type: entities are never expanded.
        const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
        const pugi::xml_parse_result parsed = kind == XmlSource::Markup
                                                  ? document.load_string(source.c_str(), options)
                                                  : document.load_file(source.c_str(), options);
        if (!parsed) throw std::runtime_error(parsed.description());
        std::string channelName;
        if (name) {
            channelName = *name;
        } else {
            const pugi::xml_node channel = document.select_node("//channel").node();
            const pugi::xml_node displayName = channel.child("display-name");
            // With no channel element the node above is null and its child is null too, so this
            // one check covers both cases.
            if (!displayName) throw std::runtime_error("the channel has no display-name");
            channelName = displayName.text().get();
        }
        // Makes sure the Find in the loop has a guide to return. An existing guide is extended,
        // and a document without programmes leaves an empty one.
        if (!ProgramInfoDic.Contains(channelName)) ProgramInfoDic.Add(channelName, ProgramInfo());
        // Takes the programmes of the whole document, whichever channel they refer to, into this
        // one guide.
        for (const pugi::xpath_node& found : document.select_nodes("//programme")) {
            const pugi::xml_node programme = found.node();
            const pugi::xml_attribute start = programme.attribute("start");
            const pugi::xml_attribute stop = programme.attribute("stop");
            const pugi::xml_node title = programme.child("title");
            // Throwing ends the read with false and without the callback; programmes added before
            // the incomplete one stay in the guide.
            if (!start || !stop || !title) throw std::runtime_error("a programme lacks its start, stop or title");
            // Compared by full date and time: a programme is over once its stop has passed.
            if (name && LiveConvert::IsBeforeNow(stop.value())) continue;
            ProgramInfoDic.Find(channelName)->ProgramInfoItems.push_back({start.value(), stop.value(), title.text().get()});
        }
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("DeserializeXml failed! Error: ") + error.what());
        return false;
    }
    ZVDebugger::Info(std::string(ProxyTag) + " DeserializeXml Finish");
    // Raised once per document read, so a channel list with three readable guides raises it three
    // times.
    if (m_XmlAciton) m_XmlAciton();
    return true;
}

}  // namespace dirudu
