/*
 * Converts catalogue films between JSON text and VodInfoItem. FromJson parses the text and asks
 * the library for an item, which calls the from_json functions here, and those fetch their keys
 * through Read. Reading is lenient about missing or null keys but strict about types: a value of
 * the wrong type throws, and FromJson turns that into no item. Writing goes through the to_json
 * functions, which put out the same keys, so an item can be written and read back.
 */
#include "apps/media/VodInfoItem.h"

#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

// Leaves the target untouched when the key is missing or null, which is how the defaults of the
// structs survive. A value of the wrong type, such as text for an int, makes get throw.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& into) {
    // On a JSON value that is not an object, find returns end, so a rating list holding a bare
    // string yields a RatingItem of defaults instead of an error.
    const auto it = json.find(key);
    if (it != json.end() && !it->is_null()) into = it->get<T>();
}

// Overload for optional fields, chosen as the more specialised template. It reads the inner type,
// so the optional stays empty for a missing or null key and a stored 0 remains distinct from no
// value.
template <class T>
void Read(const nlohmann::json& json, const char* key, std::optional<T>& into) {
    const auto it = json.find(key);
    if (it != json.end() && !it->is_null()) into = it->get<T>();
}

// Writes an empty optional as JSON null, which Read skips, so the field is empty again after a
// round trip.
template <class T>
nlohmann::json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json();
}

}  // namespace

// The conversion functions must stay in the namespace of their types, because the JSON library
// finds them by argument-dependent lookup.
void from_json(const nlohmann::json& json, RatingItem& item) {
    Read(json, "provider", item.provider);
    Read(json, "code", item.code);
}

void to_json(nlohmann::json& json, const RatingItem& item) {
    json = nlohmann::json{{"provider", item.provider}, {"code", item.code}};
}

void from_json(const nlohmann::json& json, RecommendedPositionPic& picture) {
    Read(json, "url", picture.url);
    Read(json, "width", picture.width);
    Read(json, "height", picture.height);
    Read(json, "update", picture.update);
}

// The key is always written, even for an unknown width or height: a picture with only a url gives
// null for both and false for update.
void to_json(nlohmann::json& json, const RecommendedPositionPic& picture) {
    json = nlohmann::json{
        {"url", picture.url}, {"width", OrNull(picture.width)}, {"height", OrNull(picture.height)}, {"update", picture.update}};
}

void from_json(const nlohmann::json& json, ScreenshotItem& item) {
    Read(json, "url", item.url);
    Read(json, "position", item.position);
}

void to_json(nlohmann::json& json, const ScreenshotItem& item) {
    json = nlohmann::json{{"url", item.url}, {"position", OrNull(item.position)}};
}

// Nested objects and lists are built afresh and then assigned, so a picture object with only a url
// gets default sizes rather than keeping earlier ones. One bad element, such as a number among the
// cast names, throws and ends the reading with the later fields unread.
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
    Read(json, "videoDurationSecond", item.videoDurationSecond);
    Read(json, "copyrightProtection", item.copyrightProtection);
    Read(json, "channelType", item.channelType);
    Read(json, "type", item.type);
    Read(json, "description", item.description);
    Read(json, "genres", item.genres);
    Read(json, "cast", item.cast);
    Read(json, "rating", item.rating);
    Read(json, "pubYear", item.pubYear);
    Read(json, "countryOfOrigin", item.countryOfOrigin);
    Read(json, "image", item.image);
    Read(json, "recommendedPositionPic1920", item.recommendedPositionPic1920);
    Read(json, "recommendedPositionPic800", item.recommendedPositionPic800);
    Read(json, "recommendedPositionPic1080", item.recommendedPositionPic1080);
    Read(json, "screenshot", item.screenshot);
    Read(json, "videoHls", item.videoHls);
    Read(json, "cuepoints", item.cuepoints);
}

// Key names must match those in from_json, since Read takes an unknown or misspelt key as missing
// and reports nothing. The assignment replaces whatever the target held before.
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
                          {"videoDurationSecond", OrNull(item.videoDurationSecond)},
                          {"copyrightProtection", item.copyrightProtection},
                          {"channelType", item.channelType},
                          {"type", item.type},
                          {"description", item.description},
                          {"genres", item.genres},
                          {"cast", item.cast},
                          {"rating", item.rating},
                          {"pubYear", item.pubYear},
                          {"countryOfOrigin", item.countryOfOrigin},
                          {"image", item.image},
                          {"recommendedPositionPic1920", item.recommendedPositionPic1920},
                          {"recommendedPositionPic800", item.recommendedPositionPic800},
                          {"recommendedPositionPic1080", item.recommendedPositionPic1080},
                          {"screenshot", item.screenshot},
                          {"videoHls", item.videoHls},
                          {"cuepoints", item.cuepoints}};
}

// Exceptions from parsing and from the field conversions both end in the catch below, so the
// caller gets a complete item or none, never a half-read one.
std::optional<VodInfoItem> VodInfoItem::FromJson(const std::string& text) {
    try {
        // Outside input: its nesting is checked before it is parsed.
        const nlohmann::json json = intake::ParseJson(text);
        // Without this check a text such as "[]" would pass as a film with default fields, because
        // Read finds no keys in it. An empty object "{}" does pass, with an empty id.
        if (!json.is_object()) return std::nullopt;
        return json.get<VodInfoItem>();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[VodInfoItem] not an item: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace dirudu
