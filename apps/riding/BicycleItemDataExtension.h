#pragma once

#include <nlohmann/json.hpp>

#include "apps/riding/BicycleItemData.h"

namespace dirudu {

// A route as a shared ride carries it: "id", "city", "configName", "configTags", "continent",
// "country", "coverImage", "videoOriginUrl", "resolutions" and "m_CurrentPlayType", in this order;
// the other fields stay behind.
class BicycleItemDataExtension {
public:
    static nlohmann::ordered_json ToJson(const BicycleItemData& item);
    // Fills the item from a route record; the play type 0 is 480P, 1 720P, any other 1080P.
    // Throws std::invalid_argument naming the key that is missing or of the wrong type.
    static BicycleItemData& FromJson(BicycleItemData& item, const nlohmann::json& record);
};

}  // namespace dirudu
