#pragma once

#include <memory>
#include <vector>

#include "home/shell/features/photo/AlbumInfo.h"
#include "mvc/Proxy.h"

namespace dirudu {

namespace photo {
class NativeGalleryDataProvider;
}

// The album data of the photo facade.
class PhotoInfoProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "PhotoInfoProxy";

    explicit PhotoInfoProxy(std::shared_ptr<photo::NativeGalleryDataProvider> dataProvider);

    // The gallery's images grouped by folder as the phone has them now, newest first; empty (logged)
    // when the gallery cannot be read.
    std::vector<AlbumInfo> GetAlbumList() const;

private:
    std::shared_ptr<photo::NativeGalleryDataProvider> m_DataProvider;
};

}  // namespace dirudu
