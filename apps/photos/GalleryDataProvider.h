#pragma once

#include <vector>

#include "home/shell/features/photo/AlbumInfo.h"

namespace dirudu {

// The phone gallery's albums: the media store's images grouped by bucket, newest first.
class GalleryDataProvider {
public:
    // Empty when the media store cannot be read (logged).
    std::vector<AlbumInfo> QueryAlbums() const;
};

}  // namespace dirudu
