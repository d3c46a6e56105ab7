#include "apps/media/VodInfoItem.h"

#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

template <class T>
void Read(const nlohmann::json& json, const char* key, T& into) {
    const auto it = json.find(key);
    if (it != json.end() && !it->is_null()) into = it->get<T>();
}

}  // namespace

void from_json(const nlohmann::json& json, VodInfoItem& item) {
    Read(json, "id", item.id);
    Read(json, "director", item.director);
    Read(json, "applicationId", item.applicationId);
    Read(json, "applicationName", item.applicationName);
    Read(json, "isRecommend", item.isRecommend);
    Read(json, "recommendPicUrl", item.recommendPicUrl);
    Read(json, "videoName", item.videoName);
    Read(json, "videoDuration", item.videoDuration);
    Read(json, "videoThirdId", item.videoThirdId);
    if (const auto it = json.find("videoDurationSecond"); it != json.end() && !it->is_null())
        item.videoDurationSecond = it->get<int>();
    Read(json, "copyrightProtection", item.copyrightProtection);
    Read(json, "channelType", item.channelType);
    Read(json, "type", item.type);
    Read(json, "description", item.description);
    Read(json, "genres", item.genres);
    Read(json, "cast", item.cast);
    Read(json, "pubYear", item.pubYear);
    Read(json, "countryOfOrigin", item.countryOfOrigin);
    Read(json, "image", item.image);
}

void to_json(nlohmann::json& json, const VodInfoItem& item) {
    json = nlohmann::json{{"id", item.id},
                          {"director", item.director},
                          {"applicationId", item.applicationId},
                          {"applicationName", item.applicationName},
                          {"isRecommend", item.isRecommend},
                          {"recommendPicUrl", item.recommendPicUrl},
                          {"videoName", item.videoName},
                          {"videoDuration", item.videoDuration},
                          {"videoThirdId", item.videoThirdId},
                          {"videoDurationSecond", item.videoDurationSecond ? nlohmann::json(*item.videoDurationSecond)
                                                                           : nlohmann::json()},
                          {"copyrightProtection", item.copyrightProtection},
                          {"channelType", item.channelType},
                          {"type", item.type},
                          {"description", item.description},
                          {"genres", item.genres},
                          {"cast", item.cast},
                          {"pubYear", item.pubYear},
                          {"countryOfOrigin", item.countryOfOrigin},
                          {"image", item.image}};
}

std::optional<VodInfoItem> VodInfoItem::FromJson(const std::string& text) {
    try {
        // Outside input: its nesting is checked before it is parsed.
        const nlohmann::json json = intake::ParseJson(text);
        if (!json.is_object()) return std::nullopt;
        return json.get<VodInfoItem>();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[VodInfoItem] not an item: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace dirudu
