#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// One film of the video-on-demand catalogue, with the keys of its JSON form (also the form it
// has in the media centre's launch option "dataItem"). Missing keys keep their defaults.
struct VodInfoItem {
    std::string id;
    std::vector<std::string> director;
    std::string applicationId;
    std::string applicationName;
    bool isRecommend = false;
    std::string recommendPicUrl;
    std::string videoName;
    std::string videoDuration;
    std::string videoThirdId;
    std::optional<int> videoDurationSecond;
    bool copyrightProtection = false;
    std::string channelType;
    std::string type;
    std::string description;
    std::vector<std::string> genres;
    std::vector<std::string> cast;
    std::string pubYear;
    std::string countryOfOrigin;
    std::string image;

    // The item of a JSON text; none for text that is not a JSON object of an item (logged).
    static std::optional<VodInfoItem> FromJson(const std::string& text);
};

void from_json(const nlohmann::json& json, VodInfoItem& item);
void to_json(nlohmann::json& json, const VodInfoItem& item);

}  // namespace dirudu
