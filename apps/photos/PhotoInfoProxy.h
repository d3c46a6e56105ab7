#pragma once

#include <memory>
#include <vector>

#include "home/shell/features/photo/AlbumInfo.h"
#include "mvc/Proxy.h"

namespace dirudu {

class GalleryDataProvider;

// The album data of the photo facade.
class PhotoInfoProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "PhotoInfoProxy";

    explicit PhotoInfoProxy(std::shared_ptr<GalleryDataProvider> dataProvider);

    // The gallery's albums as the phone has them now.
    std::vector<AlbumInfo> GetAlbumList() const;

private:
    std::shared_ptr<GalleryDataProvider> m_DataProvider;
};

}  // namespace dirudu
