#include "apps/photos/PhotoInfoProxy.h"

#include "apps/photos/GalleryDataProvider.h"

namespace dirudu {

PhotoInfoProxy::PhotoInfoProxy(std::shared_ptr<GalleryDataProvider> dataProvider)
    : mvc::Proxy(NAME), m_DataProvider(std::move(dataProvider)) {}

std::vector<AlbumInfo> PhotoInfoProxy::GetAlbumList() const {
    return m_DataProvider ? m_DataProvider->QueryAlbums() : std::vector<AlbumInfo>();
}

}  // namespace dirudu
