#include "apps/photos/GalleryDataProvider.h"

#include <exception>
#include <memory>
#include <string>

#include "foundation/android/media/NativeImageColumns.h"
#include "foundation/android/media/NativeMedia.h"
#include "foundation/android/media/NativeMediaColumns.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeContentResolver.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

std::vector<AlbumInfo> GalleryDataProvider::QueryAlbums() const {
    std::vector<AlbumInfo> albums;
    try {
        const NativeUri images(NativeMedia::EXTERNAL_CONTENT_URI());
        std::unique_ptr<NativeCursor> cursor = NativeActivity::GetContentResolver().Query(
            images,
            std::vector<std::string>{NativeMediaColumns::DATA, NativeImageColumns::BUCKET_ID,
                                     NativeImageColumns::BUCKET_DISPLAY_NAME},
            std::nullopt, std::nullopt, std::string(NativeMediaColumns::DATE_ADDED) + " DESC");
        if (!cursor || !cursor->HasNativeObject()) return albums;
        const int data = cursor->GetColumnIndexOrThrow(NativeMediaColumns::DATA);
        const int bucket = cursor->GetColumnIndexOrThrow(NativeImageColumns::BUCKET_ID);
        const int name = cursor->GetColumnIndexOrThrow(NativeImageColumns::BUCKET_DISPLAY_NAME);
        while (cursor->MoveToNext()) {
            std::int64_t bucketId = 0;
            try {
                bucketId = std::stoll(cursor->GetString(bucket));
            } catch (const std::exception&) {
                continue;  // a row without a bucket belongs to no album
            }
            auto album = std::find_if(albums.begin(), albums.end(),
                                      [bucketId](const AlbumInfo& info) { return info.bucketId == bucketId; });
            if (album == albums.end()) {
                albums.push_back(AlbumInfo{bucketId, cursor->GetString(name), {}});
                album = albums.end() - 1;
            }
            album->photos.push_back(cursor->GetString(data));
        }
        cursor->Dispose();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[GalleryDataProvider] the media store cannot be read: ") + error.what());
        albums.clear();
    }
    return albums;
}

}  // namespace dirudu
