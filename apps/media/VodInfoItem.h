#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// An age rating of a film.
struct RatingItem {
    std::string provider;
    std::string code;
};

// The three recommended pictures share one shape.
struct RecommendedPositionPic {
    std::string url;
    std::optional<int> width;
    std::optional<int> height;
    bool update = false;
};
using RecommendedPositionPic1920 = RecommendedPositionPic;
using RecommendedPositionPic800 = RecommendedPositionPic;
using RecommendedPositionPic1080 = RecommendedPositionPic;

// A still of a film.
struct ScreenshotItem {
    std::string url;
    std::optional<int> position;
};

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
    std::vector<RatingItem> rating;
    std::string pubYear;
    std::string countryOfOrigin;
    std::string image;
    RecommendedPositionPic1920 recommendedPositionPic1920;
    RecommendedPositionPic800 recommendedPositionPic800;
    RecommendedPositionPic1080 recommendedPositionPic1080;
    std::vector<ScreenshotItem> screenshot;
    std::string videoHls;
    // Advert cue points in seconds.
    std::vector<int> cuepoints;

    // The item of a JSON text; none for text that is not a JSON object of an item (logged).
    static std::optional<VodInfoItem> FromJson(const std::string& text);
};

void from_json(const nlohmann::json& json, RatingItem& item);
void to_json(nlohmann::json& json, const RatingItem& item);
void from_json(const nlohmann::json& json, RecommendedPositionPic& picture);
void to_json(nlohmann::json& json, const RecommendedPositionPic& picture);
void from_json(const nlohmann::json& json, ScreenshotItem& item);
void to_json(nlohmann::json& json, const ScreenshotItem& item);
void from_json(const nlohmann::json& json, VodInfoItem& item);
void to_json(nlohmann::json& json, const VodInfoItem& item);

}  // namespace dirudu
