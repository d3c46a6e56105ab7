/*
 * Converts wall slots to and from JSON and looks them up. The two free functions are the hooks
 * nlohmann::json finds by name, so the list class can read and write its whole vector in one call.
 * Reading is lenient about absent keys, which get defaults, but a value of the wrong type throws.
 */
#include "apps/photos/gallery3d/PhotoWallInfo.h"

#include <nlohmann/json.hpp>

#include "apps/photos/gallery3d/PhotoInfoProxy.h"
#include "intake/JsonDepth.h"

namespace dirudu::gallery {

namespace {

nlohmann::json Vector(const engine::Vector3& v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

engine::Vector3 Vector(const nlohmann::json& json)
{
    // A missing component reads as 0, so {"x": 2} gives (2, 0, 0).
    return engine::Vector3(json.value("x", 0.0f), json.value("y", 0.0f), json.value("z", 0.0f));
}

}  // namespace

PhotoInfo PhotoWallInfo::ToPhotoInfo() const
{
    PhotoInfo photo;
    photo.Id = id;
    photo.DisplayName = data;
    // The two parts are joined as they stand; no separator is put in between.
    photo.Data = PhotoInfoProxy::PhotoStoragePath() + data;
    return photo;
}

void to_json(nlohmann::json& json, const PhotoWallInfo& info)
{
    json = {{"id", info.id},
            {"data", info.data},
            {"localPosition", Vector(info.localPosition)},
            {"localScale", Vector(info.localScale)}};
}

void from_json(const nlohmann::json& json, PhotoWallInfo& info)
{
    info.id = json.value("id", 0);
    info.data = json.value("data", std::string());
    info.localPosition = json.contains("localPosition") ? Vector(json.at("localPosition")) : engine::Vector3();
    info.localScale = json.contains("localScale") ? Vector(json.at("localScale")) : engine::Vector3();
}

void PhotoWallScriptableObject::AddPhotoWallInfo(const PhotoWallInfo& item)
{
    for (PhotoWallInfo& info : photoWallInfos)
        if (info.id == item.id) {
            // Overwrites in place, so the slot keeps its position in the list and so its turn in
            // later lookups.
            info.CopyFrom(item);
            return;
        }
    photoWallInfos.push_back(item);
}

std::vector<PhotoWallInfo> PhotoWallScriptableObject::GetPhotoWallInfos(const std::string& data) const
{
    std::vector<PhotoWallInfo> found;
    // The slot's text is sought inside the argument, not the other way round: a slot with
    // "cat.jpg" is found for "/photos/cat.jpg".
    for (const PhotoWallInfo& info : photoWallInfos)
        if (data.find(info.data) != std::string::npos) found.push_back(info);
    return found;
}

PhotoWallScriptableObject PhotoWallScriptableObject::FromJson(const std::string& text)
{
    PhotoWallScriptableObject asset;
    const nlohmann::json json = intake::ParseJson(text);
    // A text without this key gives an empty list, not an error.
    if (json.contains("photoWallInfos")) asset.photoWallInfos = json.at("photoWallInfos").get<std::vector<PhotoWallInfo>>();
    return asset;
}

std::string PhotoWallScriptableObject::ToJson() const
{
    // Writes the same key that FromJson reads, indented by two spaces.
    return nlohmann::json{{"photoWallInfos", photoWallInfos}}.dump(2);
}

}  // namespace dirudu::gallery
