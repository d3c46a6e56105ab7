#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

// The video-on-demand channels; a request sends the member's name.
enum class VodChannelType { CONtv = 0, Bloody = 1, RealMadrid = 2, Max = 3 };

const char* ToString(VodChannelType type);

// One programme of a live channel's guide in the live-channel answer.
struct ProgrammesItem {
    std::string id;
    std::string videoId;
    std::optional<int> channelId;
    std::string programmeDate;
    std::string startTime;
    std::string endTime;
    std::string title;
    std::optional<int> iconWidth;
    std::optional<int> iconHeight;
    std::string language;
    std::optional<int> minutes;
    std::optional<int> seconds;
    std::string xmltvNs;
    std::string assetId;
    std::string programmeVideoPresent;
    std::string videoColour;
    std::string videoQuality;
    std::string rating;
    std::string audioPresent;
    std::string audioStereo;
    std::string iconSrc;
    std::string programmeDesc;
};

// One channel of the live-channel answer.
struct ProgramInfoRoot {
    std::string id;
    std::optional<int> channelId;
    std::string channelName;
    std::string channelType;
    std::string channelUrl;
    std::string programUrl;
    std::string channelIcon;
    std::string programmeDate;
    std::optional<std::vector<ProgrammesItem>> programmes;
    bool copyrightProtection = false;
};

// The live-channel answer.
struct LiveProgramRoot {
    std::optional<int> code;
    bool success = false;
    std::optional<std::vector<ProgramInfoRoot>> data;
    std::string msg;
};

// Keys are matched exactly; a missing or null key keeps the member's default. A value of
// another type throws.
void from_json(const nlohmann::json& json, ProgrammesItem& item);
void from_json(const nlohmann::json& json, ProgramInfoRoot& root);
void from_json(const nlohmann::json& json, LiveProgramRoot& root);

// A live channel with its stream address.
class ChannelInfo {
public:
    static constexpr const char* AppBundle = "zelvo.google.play";
    static constexpr const char* Placeholder = "REPLACE_ME";

    std::string Channel_Id;
    std::string Channel_Name;
    std::string Channel_IconUrl;
    std::string Program_ListUrl;
    std::string ProgramRefreshTime;
    bool CopyRightProtection = false;
    std::string Hls;

    // The stream address to play: empty without an address, the address itself when it already
    // has a query, else the address with the advert-targeting query, built on the first call and
    // kept for every later playback start.
    std::string GetHls();

private:
    std::optional<std::string> m_HlsBulder;
};

void from_json(const nlohmann::json& json, ChannelInfo& info);

// The channel-list file of the XMLTV path.
struct ChannelInfoItems {
    std::vector<ChannelInfo> channelInfos;
};

void from_json(const nlohmann::json& json, ChannelInfoItems& items);

// One programme of a guide, its times as received.
struct ProgramInfoItem {
    std::string ProgramStartTime;
    std::string ProgramEndTime;
    std::string ProgramName;

    bool operator==(const ProgramInfoItem&) const = default;
};

// A channel's programme guide, in guide order.
struct ProgramInfo {
    std::vector<ProgramInfoItem> ProgramInfoItems;
};

}  // namespace dirudu
