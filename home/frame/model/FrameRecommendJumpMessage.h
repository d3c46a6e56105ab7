#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/applist/APPType.h"

namespace dirudu {

// What selecting a recommendation opens.
struct FrameRecommendJumpMessage {
    enum class Source : int { RecommendLinkView = 0, MessageBox = 1, FrameRecommend = 2 };

    Source fromSource = Source::RecommendLinkView;
    std::string groupCode;
    // The jump type as the server gave it ("web", "APP-2D", "APP-3D", "miniAPP").
    std::string jumpTypeMetdata;
    APPType jumpType = APPType::Unknown;
    // A package name, a built-in widget link or a URL, by jumpType.
    std::string jumpUnionLink;
    // A JSON object handed to the opened application; may be absent.
    std::shared_ptr<nlohmann::json> options;
};

// One link of a recommendation frame.
struct FrameRecommendLinkInfo {
    // May be a localisation key.
    std::string title;
    std::string linkTextureUrl;
    std::string sourceName;
    std::string sourceIconUrl;
    std::shared_ptr<FrameRecommendJumpMessage> jumpMessage;
};

// The weather frame's record, read from the "data" object of the weather answer.
struct WeatherInfo {
    float temperature = 0.0f;
    float feelsLike = 0.0f;
    float temperatureMin = 0.0f;
    float temperatureMax = 0.0f;
    int pressure = 0;
    int humidity = 0;
    std::string weatherDes;
    std::string iconUrl;
    std::string iconCnUrl;
    std::string country;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WeatherInfo, temperature, feelsLike, temperatureMin, temperatureMax,
                                                pressure, humidity, weatherDes, iconUrl, iconCnUrl, country)

}  // namespace dirudu
