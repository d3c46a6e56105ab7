#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/routine/Routine.h"
#include "mvc/Proxy.h"

namespace dirudu::gallery {

// The 3D gallery's albums, read afresh from the phone's media store on every load. Main thread.
class PhotoInfoProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "PhotoInfoProxy";

    struct PhotoManifestItem {
        std::string name;
        std::string created_at_s;
    };
    struct PhotoManifest {
        std::vector<PhotoManifestItem> data;
    };

    using GroupsCallback = std::function<void(std::vector<PhotoGroupInfo>& groups)>;

    PhotoInfoProxy();

    // The folder of the gallery's own stored photos, an absolute path ending in "/".
    static std::string PhotoStoragePath();

    engine::Routine CoInitialize();
    // Queries the images table, groups the photos into albums, sorts them and hands them over once;
    // a failed query hands over an empty list.
    engine::Routine CoLoadPhotoInfosFromMobileGallery(GroupsCallback callback);

    // Adds the photo to the album of its exact name, made at the end when missing.
    static void AddPhotoToGroup(std::vector<PhotoGroupInfo>& groups, const PhotoInfo& photo);
};

}  // namespace dirudu::gallery
