#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "home/frame/photos/PhotoInfo.h"

namespace dirudu {

// One album of the photo window: a folder of the phone's gallery, "All Photos", the favourites
// ("Collection") or the photos of one city. The items are shared with the album model, which
// removes a deleted record from every album holding that very object.
struct AlbumInfo {
    bool isAllPhotos = false;
    bool isCollection = false;
    photo::PhotoGalleryType type = photo::PhotoGalleryType::PGT_Location;
    std::string city;
    int cityId = 0;
    int bucketId = 0;
    std::string bucketDisplayName;
    // In display order.
    std::vector<std::shared_ptr<photo::PhotoInfo>> photoInfos;
    // Favourites only: for each source folder, the ids of the photos collected from it.
    std::map<int, std::vector<int>> collectionPreIdDic;

    int Count() const { return static_cast<int>(photoInfos.size()); }
    std::string ToString() const;
};

}  // namespace dirudu
