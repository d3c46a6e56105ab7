#include "apps/photos/PhotoInfoProxy.h"

#include <algorithm>
#include <exception>

#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/features/photo/PhotoInfo.h"

namespace dirudu {

PhotoInfoProxy::PhotoInfoProxy(std::shared_ptr<photo::NativeGalleryDataProvider> dataProvider)
    : mvc::Proxy(NAME), m_DataProvider(std::move(dataProvider)) {}

std::vector<AlbumInfo> PhotoInfoProxy::GetAlbumList() const {
    std::vector<AlbumInfo> albums;
    if (!m_DataProvider) return albums;
    try {
        std::vector<photo::ImageInfo> images = m_DataProvider->GetImageInfos<photo::ImageInfo>();
        std::stable_sort(images.begin(), images.end(),
                         [](const photo::ImageInfo& a, const photo::ImageInfo& b) { return a.DateAdded > b.DateAdded; });
        for (const photo::ImageInfo& image : images) {
            auto album = std::find_if(albums.begin(), albums.end(),
                                      [&](const AlbumInfo& info) { return info.bucketId == image.BucketId; });
            if (album == albums.end()) {
                albums.push_back(AlbumInfo{image.BucketId, image.BucketDisplayName, {}});
                album = albums.end() - 1;
            }
            album->photos.push_back(image.Data);
        }
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[PhotoInfoProxy] the gallery cannot be read: ") + error.what());
        albums.clear();
    }
    return albums;
}

}  // namespace dirudu
