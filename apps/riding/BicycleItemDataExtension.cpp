/*
 * Converts a route to and from a shorter record that leaves out duration, progress, the language
 * list and some other fields. ToJson writes each of its keys, with empty texts and lists rather
 * than null. FromJson counts on that: its lookups go through Key, so a missing key throws, and
 * Text and List then check the type.
 */
#include "apps/riding/BicycleItemDataExtension.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace dirudu {

namespace {

// Returns a reference into the record, so the record must outlive its use. A null value counts as
// present, and the caller decides what it means.
const nlohmann::json& Key(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) throw std::invalid_argument(std::string("the route record has no \"") + key + "\"");
    return *found;
}

// A text; null reads as empty, as the route writes an empty one.
std::string Text(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = Key(object, key);
    if (value.is_null()) return {};
    if (!value.is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return value.get<std::string>();
}

// Null is refused here, unlike in Text, since ToJson writes [] for an absent list.
const nlohmann::json& List(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = Key(object, key);
    if (!value.is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is not a list");
    return value;
}

}  // namespace

nlohmann::ordered_json BicycleItemDataExtension::ToJson(const BicycleItemData& item) {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["id"] = item.id;
    record["city"] = item.city;
    // The key is "configName", not the field's name. FromJson below must use the same one.
    record["configName"] = item.resourceConfigName;
    record["configTags"] = item.configTags ? nlohmann::ordered_json(*item.configTags) : nlohmann::ordered_json::array();
    record["continent"] = item.continent;
    record["country"] = item.country;
    record["coverImage"] = item.coverImage;
    record["videoOriginUrl"] = item.videoOriginUrl;
    nlohmann::ordered_json videos = nlohmann::ordered_json::array();
    if (item.resolutions)
        for (const ResolutionVideo& video : *item.resolutions) {
            nlohmann::ordered_json entry;
            entry["name"] = video.name;
            entry["transcodeUrl"] = video.transcodeUrl;
            videos.push_back(std::move(entry));
        }
    record["resolutions"] = std::move(videos);
    record["m_CurrentPlayType"] = static_cast<int>(item.m_CurrentPlayType);
    return record;
}

// Fills an existing item: fields the record does not carry keep their values. Fields are set as
// they are read, so a throw leaves the earlier ones already replaced.
BicycleItemData& BicycleItemDataExtension::FromJson(BicycleItemData& item, const nlohmann::json& record) {
    if (!record.is_object()) throw std::invalid_argument("the route record is not an object");
    item.id = Text(record, "id");
    item.city = Text(record, "city");
    item.resourceConfigName = Text(record, "configName");
    std::vector<std::string> tags;
    // A tag that is not a text is kept as its JSON text, so the number 7 becomes "7".
    for (const nlohmann::json& tag : List(record, "configTags")) tags.push_back(tag.is_string() ? tag.get<std::string>() : tag.dump());
    item.configTags = std::move(tags);
    item.continent = Text(record, "continent");
    item.country = Text(record, "country");
    item.coverImage = Text(record, "coverImage");
    item.videoOriginUrl = Text(record, "videoOriginUrl");
    std::vector<ResolutionVideo> videos;
    for (const nlohmann::json& video : List(record, "resolutions")) {
        if (!video.is_object()) throw std::invalid_argument("a route record's resolution is not an object");
        videos.push_back(ResolutionVideo{Text(video, "name"), Text(video, "transcodeUrl")});
    }
    // Set only after the whole list was read, so a bad entry leaves the former videos in place.
    item.resolutions = std::move(videos);
    const nlohmann::json& type = Key(record, "m_CurrentPlayType");
    if (!type.is_number_integer()) throw std::invalid_argument("\"m_CurrentPlayType\" is not a whole number");
    const int value = type.get<int>();
    // Any whole number other than 0 and 1 gives 1080p, so 2, 7 and -1 all do, and no value outside
    // the enum gets in.
    item.m_CurrentPlayType = value == 0 ? ResolutionType::Res480P : value == 1 ? ResolutionType::Res720P : ResolutionType::Res1080P;
    return item;
}

}  // namespace dirudu
