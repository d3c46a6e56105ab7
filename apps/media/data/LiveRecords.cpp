/*
 * Fills the live-channel and channel-list records from parsed JSON and builds the address a
 * channel is played from. The from_json overloads are found by nlohmann's get through
 * argument-dependent lookup, so an answer reads its channels, and a channel its programmes,
 * through nested Read calls. A wrong type at any depth throws out through the outermost
 * conversion, so one bad programme fails the whole answer.
 */
#include "apps/media/data/LiveRecords.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"

namespace dirudu {

namespace {

template <typename T>
void Read(const nlohmann::json& json, const char* key, T& member) {
    const auto found = json.find(key);
    // An explicit null is treated like a missing key; without that test, get would throw on null
    // for a string, number or bool.
    if (found != json.end() && !found->is_null()) member = found->template get<T>();
}

// More specialised than the overload above, so optional members pick this one and get is asked for
// T itself. It keeps absent and empty apart: "programmes": [] gives an engaged, empty vector,
// while null leaves the optional without a value.
template <typename T>
void Read(const nlohmann::json& json, const char* key, std::optional<T>& member) {
    const auto found = json.find(key);
    if (found != json.end() && !found->is_null()) member = found->template get<T>();
}

}  // namespace

const char* ToString(VodChannelType type) {
    switch (type) {
    case VodChannelType::CONtv: return "CONtv";
    case VodChannelType::Bloody: return "Bloody";
    case VodChannelType::RealMadrid: return "RealMadrid";
    // Max leaves the switch for the shared return, which also answers for a value outside the
    // enumerators, so the result is never null.
    case VodChannelType::Max: break;
    }
    return "Max";
}

void from_json(const nlohmann::json& json, ProgrammesItem& item) {
    // find on a JSON value that is not an object just returns end(), so without this check a
    // string or an array would pass as a programme with all members at their defaults.
    if (!json.is_object()) throw std::invalid_argument("a programme is not an object");
    Read(json, "id", item.id);
    Read(json, "videoId", item.videoId);
    Read(json, "channelId", item.channelId);
    Read(json, "programmeDate", item.programmeDate);
    Read(json, "startTime", item.startTime);
    Read(json, "endTime", item.endTime);
    Read(json, "title", item.title);
    Read(json, "iconWidth", item.iconWidth);
    Read(json, "iconHeight", item.iconHeight);
    Read(json, "language", item.language);
    Read(json, "minutes", item.minutes);
    Read(json, "seconds", item.seconds);
    Read(json, "xmltvNs", item.xmltvNs);
    Read(json, "assetId", item.assetId);
    Read(json, "programmeVideoPresent", item.programmeVideoPresent);
    Read(json, "videoColour", item.videoColour);
    Read(json, "videoQuality", item.videoQuality);
    Read(json, "rating", item.rating);
    Read(json, "audioPresent", item.audioPresent);
    Read(json, "audioStereo", item.audioStereo);
    Read(json, "iconSrc", item.iconSrc);
    Read(json, "programmeDesc", item.programmeDesc);
}

void from_json(const nlohmann::json& json, ProgramInfoRoot& root) {
    if (!json.is_object()) throw std::invalid_argument("a channel is not an object");
    Read(json, "id", root.id);
    Read(json, "channelId", root.channelId);
    Read(json, "channelName", root.channelName);
    Read(json, "channelType", root.channelType);
    Read(json, "channelUrl", root.channelUrl);
    Read(json, "programUrl", root.programUrl);
    Read(json, "channelIcon", root.channelIcon);
    Read(json, "programmeDate", root.programmeDate);
    Read(json, "programmes", root.programmes);
    Read(json, "copyrightProtection", root.copyrightProtection);
}

void from_json(const nlohmann::json& json, LiveProgramRoot& root) {
    if (!json.is_object()) throw std::invalid_argument("the answer is not an object");
    Read(json, "code", root.code);
    Read(json, "success", root.success);
    Read(json, "data", root.data);
    Read(json, "msg", root.msg);
}

void from_json(const nlohmann::json& json, ChannelInfo& info) {
    if (!json.is_object()) throw std::invalid_argument("a channel is not an object");
    Read(json, "Channel_Id", info.Channel_Id);
    Read(json, "Channel_Name", info.Channel_Name);
    Read(json, "Channel_IconUrl", info.Channel_IconUrl);
    Read(json, "Program_ListUrl", info.Program_ListUrl);
    Read(json, "ProgramRefreshTime", info.ProgramRefreshTime);
    Read(json, "CopyRightProtection", info.CopyRightProtection);
    Read(json, "Hls", info.Hls);
}

void from_json(const nlohmann::json& json, ChannelInfoItems& items) {
    // The list has to be wrapped in an object under channelInfos; a bare array throws here.
    if (!json.is_object()) throw std::invalid_argument("the channel list is not an object");
    Read(json, "channelInfos", items.channelInfos);
}

std::string ChannelInfo::GetHls() {
    if (Hls.empty()) return {};
    // An address that brings its own query is returned unchanged, as a second '?' would not start
    // another one.
    if (Hls.find('?') != std::string::npos) return Hls;
    // The address is built from the Hls of the first call that gets here, so Hls has to be set
    // before then.
    if (!m_HlsBulder) {
        std::string query = Hls;
        query += "?app_bundle=" + std::string(AppBundle) + "&app_name=" + engine::Application::identifier();
        query += "&app_store_url=" + std::string(Placeholder) + "&url=" + Placeholder + "&us_privacy=" + Placeholder +
                 "&dnt=" + Placeholder;
        const std::string device = engine::SystemInfo::deviceUniqueIdentifier();
        // did always gets a value, even when the system reports an empty device id.
        query += "&did=" + (device.empty() ? std::string(Placeholder) : device);
        m_HlsBulder = std::move(query);
    }
    return *m_HlsBulder;
}

}  // namespace dirudu
