#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/math/Vector3.h"

namespace dirudu::gallery {

// One authored slot of the photo wall: the photos whose path holds `data` go to it.
struct PhotoWallInfo {
    int32_t id = 0;
    std::string data;
    engine::Vector3 localPosition;
    engine::Vector3 localScale;

    void CopyFrom(const PhotoWallInfo& other) { *this = other; }
    // The stored photo the slot names: its id, file name and path in the gallery's photo folder.
    PhotoInfo ToPhotoInfo() const;
};

void to_json(nlohmann::json& json, const PhotoWallInfo& info);
void from_json(const nlohmann::json& json, PhotoWallInfo& info);

// The authored list of wall slots.
class PhotoWallScriptableObject {
public:
    // Replaces the slot of the same id, else appends it.
    void AddPhotoWallInfo(const PhotoWallInfo& item);
    // The slots whose `data` occurs in the text, in list order.
    std::vector<PhotoWallInfo> GetPhotoWallInfos(const std::string& data) const;

    // Reads {"photoWallInfos": [...]}; throws nlohmann::json::exception on a malformed text.
    static PhotoWallScriptableObject FromJson(const std::string& text);
    std::string ToJson() const;

    std::vector<PhotoWallInfo> photoWallInfos;
};

}  // namespace dirudu::gallery
