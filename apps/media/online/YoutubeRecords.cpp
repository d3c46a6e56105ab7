/*
 * Converts the three thumbnail sets to and from JSON by hand and picks one picture address out of
 * a set. The JSON library finds these converters by overload lookup while it reads or writes an
 * enclosing record, and the pickers then treat an empty url as a size that is not there.
 */
#include "apps/media/online/YoutubeRecords.h"

namespace dirudu {

namespace {

// An absent key leaves value as the caller had it, and find on JSON that is no object yields
// end(), so nothing is read then either.
template <typename T>
void ReadSize(const nlohmann::json& json, const char* key, T& value) {
    if (const auto member = json.find(key); member != json.end()) value = member->get<T>();
}

}  // namespace

void to_json(nlohmann::json& json, const YoutubeSearchThumbnails& value) {
    json = {{"default", value.defaultThumbnail}, {"medium", value.medium}, {"high", value.high}};
}
void from_json(const nlohmann::json& json, YoutubeSearchThumbnails& value) {
    ReadSize(json, "default", value.defaultThumbnail);
    ReadSize(json, "medium", value.medium);
    ReadSize(json, "high", value.high);
}
void to_json(nlohmann::json& json, const YoutubeVideoThumbnails& value) {
    json = {{"default", value.defaultThumbnail}, {"medium", value.medium}, {"high", value.high},
            {"standard", value.standard},        {"maxres", value.maxres}};
}
void from_json(const nlohmann::json& json, YoutubeVideoThumbnails& value) {
    ReadSize(json, "default", value.defaultThumbnail);
    ReadSize(json, "medium", value.medium);
    ReadSize(json, "high", value.high);
    ReadSize(json, "standard", value.standard);
    ReadSize(json, "maxres", value.maxres);
}
void to_json(nlohmann::json& json, const BloggerThumbnails& value) {
    json = {{"default", value.defaultThumbnail}, {"medium", value.medium}, {"high", value.high}};
}
void from_json(const nlohmann::json& json, BloggerThumbnails& value) {
    ReadSize(json, "default", value.defaultThumbnail);
    ReadSize(json, "medium", value.medium);
    ReadSize(json, "high", value.high);
}

// With maxres.url empty and standard.url "s.jpg", the second pass returns "s.jpg". The two smaller
// sizes are not consulted, so a set holding just those gives an empty string.
std::string YoutubeVideoPicture(const YoutubeVideoThumbnails& thumbnails) {
    for (const std::string* url : {&thumbnails.maxres.url, &thumbnails.standard.url, &thumbnails.high.url})
        if (!url->empty()) return *url;
    return {};
}

std::string BloggerPicture(const BloggerThumbnails& thumbnails) {
    for (const std::string* url : {&thumbnails.medium.url, &thumbnails.defaultThumbnail.url, &thumbnails.high.url})
        if (!url->empty()) return *url;
    return {};
}

}  // namespace dirudu
