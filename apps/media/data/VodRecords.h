#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/media/VodInfoItem.h"
#include "apps/media/data/LiveRecords.h"

namespace dirudu {

// The classification names' answer.
struct VodClassificationRoot {
    int code = 0;
    bool success = false;
    std::vector<std::string> data;
    std::string msg;
};

// An answer with a list of films: recommended, search, related and history films.
struct VodInfoRoot {
    std::optional<int> code;
    bool success = false;
    std::vector<VodInfoItem> data;
    std::string msg;
};

struct QueryByCategoryData {
    // Films of the classification in all.
    std::optional<int> total;
    std::vector<VodInfoItem> data;
};

// One page of a classification's films.
struct VodQueryByCategoryRoot {
    std::optional<int> code;
    bool success = false;
    std::optional<QueryByCategoryData> data;
    std::string msg;
};

// One film of the watch history: its full duration and the position last saved, in milliseconds.
struct VodHistoryItem {
    std::string id;
    std::int64_t timeTicks = 0;
    float currentTime = 0.0f;
};

// The watch history, most recent first.
struct VodHistoryInfo {
    std::vector<VodHistoryItem> Items;
};

// The channel type and classification a category list shows.
struct CategoryItem {
    VodChannelType Type = VodChannelType::CONtv;
    std::string Classification;
};

void from_json(const nlohmann::json& json, VodClassificationRoot& root);
void from_json(const nlohmann::json& json, VodInfoRoot& root);
void from_json(const nlohmann::json& json, QueryByCategoryData& data);
void from_json(const nlohmann::json& json, VodQueryByCategoryRoot& root);
void from_json(const nlohmann::json& json, VodHistoryItem& item);
void to_json(nlohmann::json& json, const VodHistoryItem& item);
void from_json(const nlohmann::json& json, VodHistoryInfo& info);
void to_json(nlohmann::json& json, const VodHistoryInfo& info);

}  // namespace dirudu
