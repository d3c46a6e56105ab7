#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "home/frame/model/FrameInfo.h"

namespace dirudu {

// When and with which settings the home frame's configuration was last fetched.
struct FrameInfoConfigRequestHistory {
    std::string requestTime;
    std::string requestParams;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FrameInfoConfigRequestHistory, requestTime, requestParams)

// One slot of the layout answer.
struct JsonData_FrameInfoLayout {
    std::string id;
    std::string widgetTitle;
    int widgetHeight = 0;
    int widgetWidth = 0;
    int widgetX = 0;
    int widgetY = 0;
    std::string checkValue;
};

struct JsonData_AllFrameInfoLayout {
    std::string id;
    std::string groupDes;
    std::string checkValue;
    std::optional<std::vector<std::string>> blacklist;
    std::optional<std::vector<JsonData_FrameInfoLayout>> widgetList;
};

struct JsonData_AllFrameInfoLayoutResult {
    int code = 0;
    bool success = false;
    std::string msg;
    std::optional<JsonData_AllFrameInfoLayout> data;
};

// One resource of a widget detail: a recommendation link or a shortcut's target.
struct JsonData_FrameInfoDetailResourceMeta {
    std::string image;
    std::string icon;
    std::string model;
    float posX = 0.0f, posY = 0.0f, posZ = 0.0f;
    float rotX = 0.0f, rotY = 0.0f, rotZ = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f, scaleZ = 1.0f;
    int width = 0;
    int height = 0;
    std::string distance = "0";
    std::string title;
    std::string frontView;
    std::string backView;
    std::string jumpType;
    std::string jumpUnionLink;
    std::string jumpLink;
    std::string jumpOptions;

    // The options object; none for an empty text or "\"\"" and (logged) for text that is no JSON.
    std::shared_ptr<nlohmann::json> TranslateJumpOption() const;
    FrameRecommendLinkInfo ToNormalInfo() const;
};

struct JsonData_FrameInfoDetail {
    std::string id;
    std::string layoutId;
    std::string frameType;
    std::string widgetTitle;
    int widgetHeight = 0;
    int widgetWidth = 0;
    int widgetX = 0;
    int widgetY = 0;
    std::string checkValue;
    // Null elements are kept as absent.
    std::optional<std::vector<std::optional<JsonData_FrameInfoDetailResourceMeta>>> resourceMetadata;

    // The frame it describes; none (logged) for an unknown kind, a shortcut without resources,
    // an unknown jump type, an unknown widget link or an empty web link. A distance that is no
    // decimal number throws std::invalid_argument.
    std::shared_ptr<FrameInfo> ToFrameInfo() const;
};

struct JsonData_AllFrameInfoDetailResult {
    int code = 0;
    bool success = false;
    std::string msg;
    std::optional<std::vector<JsonData_FrameInfoDetail>> data;
};

// Absent and null members keep their defaults; a member of the wrong type throws.
void from_json(const nlohmann::json& j, JsonData_FrameInfoLayout& value);
void from_json(const nlohmann::json& j, JsonData_AllFrameInfoLayout& value);
void from_json(const nlohmann::json& j, JsonData_AllFrameInfoLayoutResult& value);
void from_json(const nlohmann::json& j, JsonData_FrameInfoDetailResourceMeta& value);
void from_json(const nlohmann::json& j, JsonData_FrameInfoDetail& value);
void from_json(const nlohmann::json& j, JsonData_AllFrameInfoDetailResult& value);

}  // namespace dirudu
